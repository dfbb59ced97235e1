# The popover root: header, banner, tab bar, panels, detail router, toast and
# sheets, with the display brightness sheet over fake screens, monitors and ramps.
quorvel_add_test(popover_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/EngineTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/EngineTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplayBrightnessViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Control/KeepAwakeFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetsShowcaseTests.cpp
)
target_link_libraries(popover_tests PRIVATE QuorvelApp)
# The popover's telemetry store, with the cross-device publish the
# application attaches to every store.
quorvel_add_test(telemetry_store_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/EngineTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/EngineTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryStoreTests.cpp
)
target_link_libraries(telemetry_store_tests PRIVATE QuorvelApp)
