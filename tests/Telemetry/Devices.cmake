quorvel_add_test(telemetry_devices_tests
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgedBatteryTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDeviceProviderTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportTests.cpp
)
