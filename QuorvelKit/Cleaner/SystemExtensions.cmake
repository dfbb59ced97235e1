# The add-ons: thumbnailers and audio plug-ins, listed and moved to the Trash.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NaturalOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NaturalOrder.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionsScanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionsScanner.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/NaturalOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionsScanner.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
