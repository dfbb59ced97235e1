# The speed test against a loopback HTTP server the tests run (throttled,
# refusing, dropping), with scripted echoes and a scripted network path; and
# the history of finished tests.
quorvel_add_test(care_speed_test_tests
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTesterTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestServer.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestTransferSessionTests.cpp
)
