# The sync manager's device lists behind the battery views' DeviceListSource
# (the application's source).
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SyncManagerDeviceListSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncManagerDeviceListSource.h
)
# Outside the unity batches, like the manager it names: the widget program
# must not take either in with their neighbours.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SyncManagerDeviceListSource.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
