# The alert rules against a recording notifier, a clock the test moves and a
# snapshot feed the test counts.
quorvel_add_test(care_alert_rules_tests
  ${CMAKE_CURRENT_LIST_DIR}/AlertsTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/AlertRulesControllerTests.cpp
)
