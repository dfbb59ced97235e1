# The Bluetooth batteries tray icon and its list.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteries.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryList.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothStatusItemController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothStatusItemController.h
)
