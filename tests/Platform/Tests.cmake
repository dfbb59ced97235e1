quorvel_add_test(kit_platform_tests
  ${CMAKE_CURRENT_LIST_DIR}/DBusTypeRegistrationTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopSwitchesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxMobileDeviceBridgeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivateBusSealTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivateBusEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsTests.cpp
)
# A program that starts a private bus and crashes.
add_executable(private_bus_crash ${CMAKE_CURRENT_LIST_DIR}/PrivateBusCrash.cpp)
target_link_libraries(private_bus_crash PRIVATE Qt6::Core quorvel_common)
target_include_directories(private_bus_crash PRIVATE ${PROJECT_SOURCE_DIR})
add_dependencies(kit_platform_tests private_bus_crash)
target_compile_definitions(kit_platform_tests PRIVATE QUORVEL_PRIVATE_BUS_CRASH="$<TARGET_FILE:private_bus_crash>")
