# The microphone mute's shortcut, badge, tray entry and header button in the
# real program, with a private sound server; keyboard cleaning mode from the
# tray against a second X client; presentation mode from the header, its
# sheet and its shortcut; the tray's lock with logind on a private bus.
quorvel_add_test(app_shortcuts_tests
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutsEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/PrivateSoundServer.h
)
add_dependencies(app_shortcuts_tests quorvel)
pkg_check_modules(QUORVEL_TEST_XCB_FOCUS REQUIRED IMPORTED_TARGET xcb xcb-xtest)
target_link_libraries(app_shortcuts_tests PRIVATE PkgConfig::QUORVEL_TEST_XCB_FOCUS)
target_compile_definitions(app_shortcuts_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
