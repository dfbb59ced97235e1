quorvel_add_test(stores_shared_tests
  ${CMAKE_CURRENT_LIST_DIR}/StoresTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/SharedFilesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PendingCommandQueueTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryRecordsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageRecordsTests.cpp
)
