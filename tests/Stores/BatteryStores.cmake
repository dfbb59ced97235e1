quorvel_add_test(stores_battery_tests
  ${CMAKE_CURRENT_LIST_DIR}/HistoryCSVExporterTests.cpp
)
