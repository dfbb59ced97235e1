quorvel_add_test(stores_engine_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/PassRecorderTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoresTestSupport.h
  ${PROJECT_SOURCE_DIR}/tests/Telemetry/EngineTestSupport.cpp
  ${PROJECT_SOURCE_DIR}/tests/Telemetry/EngineTestSupport.h
)
