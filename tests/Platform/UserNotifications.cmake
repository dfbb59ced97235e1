# The notification backend against a fake notification server on a private
# bus, the choice of the desktop's notification, permission and privacy
# settings, and the first-run wizard's permission probe.
# The fake notification server serves the description the kit's proxy is
# generated from; the notifier's, the activation card's and the desktop
# control's tests share it.
add_library(quorvel_notifications_fake STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FakeNotificationServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeNotificationServer.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationsOnTheBus.h)
target_link_libraries(quorvel_notifications_fake PUBLIC quorvel_test_support)
quorvel_dbus_adaptor(quorvel_notifications_fake
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Desktop/org.freedesktop.Notifications.xml
  NotificationsAdaptor quorvel::test::FakeNotificationServer tests/Platform/FakeNotificationServer.h)

quorvel_add_test(platform_notifications_tests
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotificationSettingsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopPermissionSettingsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FreedesktopUserNotifierTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermissionProbeTests.cpp
)
# The probe's test plays a window manager on its own X server.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_TEST_XCB_WINDOW_MANAGER REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(platform_notifications_tests PRIVATE PkgConfig::QUORVEL_TEST_XCB_WINDOW_MANAGER
  quorvel_notifications_fake)
