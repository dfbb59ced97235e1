# The sync manager: this computer's summary, the other devices' summaries and
# the merged device list.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManager.h
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManagerCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManagerPreviews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceList.h
  ${CMAKE_CURRENT_LIST_DIR}/LocalDisplayInfos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalDisplayInfos.h
)
# Compiled on their own, outside the unity batches and with the manager's own
# moc output (included at the end of CrossDeviceSyncManager.cpp), so a program
# that never uses the manager (the widget program) does not take it in with
# its neighbours.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManagerCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManagerPreviews.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
