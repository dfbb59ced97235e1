quorvel_add_test(kit_platform_tests
  ${CMAKE_CURRENT_LIST_DIR}/DBusTypeRegistrationTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopSwitchesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxMobileDeviceBridgeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivateBusSealTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsTests.cpp
)
