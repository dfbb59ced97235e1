# The overview tab: layout and routing, the smart insights card (its sync
# client restart over a fake user manager on a private bus), the quick
# speed test over a loopback service, applications' icons and a contact sheet.
quorvel_add_test(overview_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/OverviewFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/OverviewTabTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmartInsightsCardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncClientRestartTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstantSpeedTestTests.cpp
)
target_link_libraries(overview_tests PRIVATE QuorvelApp quorvel_systemd_fake)
