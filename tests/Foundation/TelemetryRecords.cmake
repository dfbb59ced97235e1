quorvel_add_test(kit_telemetry_records_tests
  ${CMAKE_CURRENT_LIST_DIR}/BatteryRecordTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetricKindTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessRecordTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SampleRecordTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemRecordTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetrySnapshotTests.cpp
)
