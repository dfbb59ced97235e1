# The disk-space and charge alerts against a recording notifier.
quorvel_add_test(care_alerts_tests
  ${CMAKE_CURRENT_LIST_DIR}/AlertsTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeLimitControllerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskAlertControllerTests.cpp
)
