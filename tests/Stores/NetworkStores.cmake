quorvel_add_test(stores_network_tests
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageSummaryTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionStoreTests.cpp
)
