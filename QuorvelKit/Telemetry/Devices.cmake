# Bluetooth and earphone batteries, phones and tablets attached by USB, and the
# device report the devices screen exports.
target_sources(QuorvelKitTelemetry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AirPodsBattery.h
  ${CMAKE_CURRENT_LIST_DIR}/AirPodsBatteryProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AirPodsBatteryProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothHIDBattery.h
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDeviceInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDeviceProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDeviceProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReport.h
  ${CMAKE_CURRENT_LIST_DIR}/DiagnosticBreadcrumb.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiagnosticBreadcrumb.h
  ${CMAKE_CURRENT_LIST_DIR}/PhoneGasGaugeReading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhoneGasGaugeReading.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemProfilerBluetoothReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemProfilerBluetoothReader.h
)
