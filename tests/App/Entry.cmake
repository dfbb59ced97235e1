# The program entry's parts that need no running program: the interface
# language, the choice of window system, the running copy's socket and an
# action's answer to a termination signal.
quorvel_add_test(app_entry_tests
  ${CMAKE_CURRENT_LIST_DIR}/ActionTerminationTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguageTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatformChoiceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceGuardTests.cpp
)
target_link_libraries(app_entry_tests PRIVATE QuorvelApp quorvel_cleaner_test_support)
