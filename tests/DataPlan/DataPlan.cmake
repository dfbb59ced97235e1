# The data plan: the plan's store and the widget's file, and the plan-limit notices.
quorvel_add_test(dataplan_tests
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifierTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTestSupport.h
)
target_link_libraries(dataplan_tests PRIVATE QuorvelApp)
