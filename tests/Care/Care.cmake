quorvel_add_test(care_tests
  ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/InsightsEngineTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessManagerTests.cpp
)
