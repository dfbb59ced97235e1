# The Bluetooth batteries' list, which the Bluetooth tray icon shows.
target_sources(QuorvelAppShell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteries.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryList.h
)
