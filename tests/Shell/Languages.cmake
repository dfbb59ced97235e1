# The program's windows while the interface language changes under them.
quorvel_add_test(windows_language_tests
  ${CMAKE_CURRENT_LIST_DIR}/OpenWindowsFollowLanguageTests.cpp
)
target_link_libraries(windows_language_tests PRIVATE QuorvelApp)
