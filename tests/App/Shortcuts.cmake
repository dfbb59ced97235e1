# The program's actions outside its windows: answers, the junk clean's
# confirmation, the command line and the desktop entry's actions.
quorvel_add_test(app_shortcut_tests
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActionsTests.cpp
)
target_link_libraries(app_shortcut_tests PRIVATE QuorvelApp)
target_compile_definitions(app_shortcut_tests PRIVATE QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# `quorvel --action NAME` run as a user would, over a fixture machine.
quorvel_add_test(app_action_program_tests
  ${CMAKE_CURRENT_LIST_DIR}/ActionProgramTests.cpp
)
add_dependencies(app_action_program_tests quorvel)
target_link_libraries(app_action_program_tests PRIVATE QuorvelApp)
target_compile_definitions(app_action_program_tests PRIVATE QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>")
