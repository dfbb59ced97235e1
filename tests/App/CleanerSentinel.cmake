# The Trash sentinel and the uninstaller in the real program, reached by
# clicks from the tray icon, over a fixture home and a stand-in notification
# service on a private bus.
quorvel_add_test(app_cleaner_sentinel_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSentinelEndToEndTests.cpp
)
target_link_libraries(app_cleaner_sentinel_tests PRIVATE QuorvelKit quorvel_cleaner_test_support Qt6::DBus
  quorvel_notifications_fake)
add_dependencies(app_cleaner_sentinel_tests quorvel)
target_compile_definitions(app_cleaner_sentinel_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
