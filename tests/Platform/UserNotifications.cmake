# The notification backend against a fake notification server on a private
# bus, and the choice of the desktop's notification and permission settings.
quorvel_add_test(platform_notifications_tests
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotificationSettingsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopPermissionSettingsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FreedesktopUserNotifierTests.cpp
)
