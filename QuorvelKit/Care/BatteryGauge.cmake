# The battery's gas-gauge figures and the battery analytics importer, which
# inflates compressed log files through zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(QuorvelKitCare PRIVATE ZLIB::ZLIB)

target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryAnalyticsImporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryAnalyticsImporter.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryGasGaugeParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryGasGaugeParser.h
)
