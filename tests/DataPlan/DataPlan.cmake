# The data plan: the plan's store and the widget's file, the plan-limit notices,
# the naming of the active connection and the carrier sheet, the data-plan
# screen with its settings sheet, and its speed test over a loopback service
# (and over a stand-in NetworkManager on a private bus).
quorvel_add_test(dataplan_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/CarrierQuickPickSheetTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionNamingTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifierTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanScreenFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanSettingsViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestSectionTests.cpp
)
target_link_libraries(dataplan_tests PRIVATE QuorvelApp)
