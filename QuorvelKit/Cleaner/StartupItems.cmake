# The startup items: autostart entries and service units, listed and switched.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StartupItemsEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupItemsEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/StartupLaunchItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupLaunchItem.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/StartupItemsEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupLaunchItem.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
