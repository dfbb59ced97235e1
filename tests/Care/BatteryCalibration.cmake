quorvel_add_test(battery_calibration_tests
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthPreferenceTests.cpp
)
