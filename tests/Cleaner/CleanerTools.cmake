# The cleaner's tool panes (maintenance, plug-ins, hidden settings, the
# permission audit) over the tab's state, with contact sheets of their states.
quorvel_add_test(cleaner_tool_panes_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerToolPanesTests.cpp
)
target_link_libraries(cleaner_tool_panes_tests PRIVATE QuorvelApp quorvel_cleaner_test_support)
