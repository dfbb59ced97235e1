# The dashboard's card kit, cards, configuration sheet, order list and brand marks.
quorvel_add_test(dashboard_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryCardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BentoMetricGaugeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrandTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardKitTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardPreferencesStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardRefreshGateTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardsContactSheetTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DashboardCardsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DashboardFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/GraphHeaderTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MotionPreferenceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkCardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverviewCardsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceCardsTests.cpp
)
target_link_libraries(dashboard_tests PRIVATE QuorvelApp)
