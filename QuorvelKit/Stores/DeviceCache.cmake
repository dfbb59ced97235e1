target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChargingSessionRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargingSessionRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/PersistentDeviceCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PersistentDeviceCache.h
  ${CMAKE_CURRENT_LIST_DIR}/PersistentDeviceSnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PersistentDeviceSnapshot.h
)
