# The devices screens: the system information's identity and export sections
# (with screenshots), the devices tab and the USB phone card.
quorvel_add_test(devices_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDevicesTabTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevicesTabOverSyncTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/CloudTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/CloudTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/../Sync/SyncManagerTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceIdentitySectionsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceCardsTests.cpp
)
target_link_libraries(devices_tests PRIVATE QuorvelApp)
