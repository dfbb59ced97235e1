# The notification backend against a fake notification server on a private
# bus, the choice of the desktop's notification, permission and privacy
# settings, and the first-run wizard's permission probe.
quorvel_add_test(platform_notifications_tests
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotificationSettingsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopPermissionSettingsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FreedesktopUserNotifierTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermissionProbeTests.cpp
)
# The probe's test plays a window manager on its own X server.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_TEST_XCB_WINDOW_MANAGER REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(platform_notifications_tests PRIVATE PkgConfig::QUORVEL_TEST_XCB_WINDOW_MANAGER)
