# The maintenance tasks over a recording runner and a stand-in resolver on a
# private bus.
quorvel_add_test(cleaner_maintenance_tests
  ${CMAKE_CURRENT_LIST_DIR}/MaintenanceTests.cpp
)
target_link_libraries(cleaner_maintenance_tests PRIVATE quorvel_cleaner_test_support)
