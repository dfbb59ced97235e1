# The quick-toggles panel in the real program, reached by clicks from the tray
# icon: every card, the Trash emptied after its question, the menus and the
# pin from the clipboard.
quorvel_add_test(app_toggles_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/TogglesScreenEndToEndTests.cpp
)
target_link_libraries(app_toggles_screen_tests PRIVATE QuorvelKit quorvel_cleaner_test_support quorvel_notifications_fake)
add_dependencies(app_toggles_screen_tests quorvel)
target_compile_definitions(app_toggles_screen_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
