# The disks screen's storage tools in the real program, reached by clicks from
# the tray icon: the disk map over a fixture home and the NVMe card over this
# machine's drive; the System Data window over a fixture home with developer
# caches (from the disks screen and the cleaner tab), and the cloud-sync sheet.
quorvel_add_test(app_storage_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/StorageScreenEndToEndTests.cpp
)
target_link_libraries(app_storage_screen_tests PRIVATE QuorvelKit quorvel_cleaner_test_support)
add_dependencies(app_storage_screen_tests quorvel)
target_compile_definitions(app_storage_screen_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
