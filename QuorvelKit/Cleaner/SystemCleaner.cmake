# The junk cleaner and large-file finder.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JunkCategory.h
  ${CMAKE_CURRENT_LIST_DIR}/LargeFileEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LargeFileEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/LargeFileScan.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemCleanerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemCleanerEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/TemporaryFileSweep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemporaryFileSweep.h
)
