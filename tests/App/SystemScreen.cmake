# The system screen and the widgets page in the real program, reached by
# clicks from the tray icon.
quorvel_add_test(app_system_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/SystemScreenEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetsPageEndToEndTests.cpp
)
target_link_libraries(app_system_screen_tests PRIVATE QuorvelKit)
add_dependencies(app_system_screen_tests quorvel close_probe_window)
target_compile_definitions(app_system_screen_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_CLOSE_PROBE="$<TARGET_FILE:close_probe_window>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
