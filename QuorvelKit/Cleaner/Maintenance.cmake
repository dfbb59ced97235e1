# The maintenance tasks: the desktop's databases, the search index, the font
# caches and the DNS resolver's cache.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MaintenanceTask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaintenanceTask.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemMaintenanceEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemMaintenanceEngine.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/MaintenanceTask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemMaintenanceEngine.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
