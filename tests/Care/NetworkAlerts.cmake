# The VPN tunnel and public-address alerts against a recording notifier and a
# lookup the test answers.
quorvel_add_test(care_network_alert_tests
  ${CMAKE_CURRENT_LIST_DIR}/AlertsTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSecurityRuleTests.cpp
)
