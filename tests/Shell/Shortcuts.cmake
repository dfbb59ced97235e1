# The program's actions outside its windows: answers, the junk clean's
# confirmation and the sheet every question is drawn on, the command line and
# the desktop entry's actions.
quorvel_add_test(shell_shortcut_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/ConfirmationSheetTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActionsTests.cpp
)
target_link_libraries(shell_shortcut_tests PRIVATE QuorvelApp)
target_compile_definitions(shell_shortcut_tests PRIVATE QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
