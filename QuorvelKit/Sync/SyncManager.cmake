# The sync manager: this computer's summary, the other devices' summaries and
# the merged device list.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncManager.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceList.h
  ${CMAKE_CURRENT_LIST_DIR}/LocalDisplayInfos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalDisplayInfos.h
)
