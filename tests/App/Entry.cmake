# The program entry's parts that need no running program: the interface
# language, the choice of window system and the running copy's socket.
quorvel_add_test(app_entry_tests
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguageTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatformChoiceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceGuardTests.cpp
)
target_link_libraries(app_entry_tests PRIVATE QuorvelApp)
