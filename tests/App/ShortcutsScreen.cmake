# The microphone mute's shortcut, badge, tray entry and header button in the
# real program, with a private sound server.
quorvel_add_test(app_shortcuts_tests
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutsEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/PrivateSoundServer.h
)
add_dependencies(app_shortcuts_tests quorvel)
target_compile_definitions(app_shortcuts_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
