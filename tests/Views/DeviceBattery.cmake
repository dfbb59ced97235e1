# The device battery grid and card, and the devices file as their source.
quorvel_add_test(device_battery_tests
  ${CMAKE_CURRENT_LIST_DIR}/DeviceBatteryTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactSheet.h
)
