# The tray hub: the status item, popover window, menu-bar preferences and title.
quorvel_add_test(shell_hub_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/EngineTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/EngineTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/HubFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferencesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilderTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverWindowTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemControllerTests.cpp
)
target_link_libraries(shell_hub_tests PRIVATE QuorvelApp)
