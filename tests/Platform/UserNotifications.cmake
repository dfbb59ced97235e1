# The notification backend against a fake notification server on a private bus.
quorvel_add_test(platform_notifications_tests
  ${CMAKE_CURRENT_LIST_DIR}/FreedesktopUserNotifierTests.cpp
)
