# The settings window in the real program, from the tray menu and the popover's
# gear, and the first-run window on fresh settings; the windows the popover
# opens come up in front of it.
quorvel_add_test(app_settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverWindowsEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/AccessibilityBus.h
  ${CMAKE_CURRENT_LIST_DIR}/../support/PrivateSoundServer.h
)
# xcb: the search's letters the virtual keyboard lacks are given keys (tests/support/XKeyboard.h).
target_link_libraries(app_settings_tests PRIVATE xcb)
# The sync folder's files are read back with the kit's own store.
target_link_libraries(app_settings_tests PRIVATE QuorvelKit)
add_dependencies(app_settings_tests quorvel)
target_compile_definitions(app_settings_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
# A second X client holds a shortcut's keys.
pkg_check_modules(QUORVEL_TEST_SETTINGS_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(app_settings_tests PRIVATE PkgConfig::QUORVEL_TEST_SETTINGS_XCB)
