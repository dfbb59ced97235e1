# The Linux backends of keep-awake: logind and the screen saver on a private
# bus, the X server's idle time under Xvfb, the mount table of fixture trees
# and the running-application monitor over a scripted source.
quorvel_add_test(platform_keep_awake_tests
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeLinuxSourcesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogindPowerAssertionsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogindSessionEventSourceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11UserActivitySourceTests.cpp
)
pkg_check_modules(QUORVEL_TEST_XCB_POINTER REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(platform_keep_awake_tests PRIVATE PkgConfig::QUORVEL_TEST_XCB_POINTER)
