# The cleaner tab in the real program, reached by clicks from the tray icon,
# cleaning junk and leftovers in a fixture home.
quorvel_add_test(app_cleaner_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerScreenEndToEndTests.cpp
)
target_link_libraries(app_cleaner_screen_tests PRIVATE QuorvelKit quorvel_cleaner_test_support)
add_dependencies(app_cleaner_screen_tests quorvel)
target_compile_definitions(app_cleaner_screen_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
# The cleaner's startup entries, shredder, browser privacy cleaner and
# duplicate finder window in the real program.
quorvel_add_test(app_cleaner_files_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerFilesEndToEndTests.cpp
)
target_link_libraries(app_cleaner_files_tests PRIVATE QuorvelKit quorvel_cleaner_test_support SQLite::SQLite3)
# The program's package alone is its install component, installed from this build.
add_dependencies(app_cleaner_files_tests quorvel quorvel_icons quorvel_documents)
target_compile_definitions(app_cleaner_files_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_BUILD_DIR="${CMAKE_BINARY_DIR}"
  QUORVEL_CMAKE="${CMAKE_COMMAND}"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")

# The Developer category in the real program: a compiler-named child frozen,
# resumed and ended from the guard.
quorvel_add_test(app_cleaner_developer_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerDeveloperEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/ChildProcess.cpp
)
target_link_libraries(app_cleaner_developer_tests PRIVATE QuorvelKit quorvel_cleaner_test_support)
add_dependencies(app_cleaner_developer_tests quorvel)
target_compile_definitions(app_cleaner_developer_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
