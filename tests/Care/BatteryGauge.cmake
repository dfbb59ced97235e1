# The gas-gauge parser's tables and the analytics importer over texts and gzip
# data made in the test (truncated, oversize, malformed headers).
quorvel_add_test(care_battery_gauge_tests
  ${CMAKE_CURRENT_LIST_DIR}/BatteryAnalyticsImporterTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryGasGaugeParserTests.cpp
)
find_package(ZLIB REQUIRED)
target_link_libraries(care_battery_gauge_tests PRIVATE ZLIB::ZLIB)
