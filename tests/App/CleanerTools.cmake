# The cleaner's tool sections in the real program, reached by clicks from the
# tray icon, in a fixture home with a private bus.
quorvel_add_test(app_cleaner_tools_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerToolsEndToEndTests.cpp
)
target_link_libraries(app_cleaner_tools_tests PRIVATE QuorvelKit quorvel_cleaner_test_support)
add_dependencies(app_cleaner_tools_tests quorvel)
target_compile_definitions(app_cleaner_tools_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
