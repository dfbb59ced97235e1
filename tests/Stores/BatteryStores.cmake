quorvel_add_test(stores_battery_tests
  ${CMAKE_CURRENT_LIST_DIR}/HistoryCSVExporterTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryStoreTests.cpp
)
