# Keep-awake over fake holds, session events, applications, timers and a
# clock the test moves.
quorvel_add_test(control_keep_awake_tests
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeAppsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeGuardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeModelTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeSessionTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeTriggerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepeatingTimerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockerTests.cpp
)
