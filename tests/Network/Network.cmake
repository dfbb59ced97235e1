# The network screen: what its sections show for the states that matter, the
# ports filter, the stop question, the shield's tiles and both sheets, over a
# scripted radar and shield.
quorvel_add_test(network_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabFiguresTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabLiveTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageViewModelTests.cpp
)
target_link_libraries(network_tests PRIVATE QuorvelApp)
# The speed test card, window and result sheet over a loopback speed-test
# service, and the usage history sheet with its chart and export.
quorvel_add_test(network_speed_usage_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageSheetTests.cpp
)
target_link_libraries(network_speed_usage_tests PRIVATE QuorvelApp)
