quorvel_add_test(telemetry_engine_tests
  ${CMAKE_CURRENT_LIST_DIR}/EngineTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/FixtureTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixtureTree.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryEngineTests.cpp
)
