# The contact cleaner: duplicate and empty contacts of the address book.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContactCleanerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactCleanerEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/ContactDuplicateGroup.h
  ${CMAKE_CURRENT_LIST_DIR}/ContactEntryItem.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/ContactCleanerEngine.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
