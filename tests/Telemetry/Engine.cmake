quorvel_add_test(telemetry_engine_tests
  ${CMAKE_CURRENT_LIST_DIR}/EngineTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/FixtureTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixtureTree.h
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleObserverTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxMachineReadersTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxTelemetrySourcesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogindLifecycleEventSourceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessEnergyProviderTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunningApplicationsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryEngineTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XcbWindowOwnerSourceTests.cpp
)
# The window-owner test plays the window manager's part on a private X server.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_TEST_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(telemetry_engine_tests PRIVATE PkgConfig::QUORVEL_TEST_XCB)
