# Runs the application program itself, as a user's session would start and stop it.
quorvel_add_test(app_program_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgramKeepAwakeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramLifecycleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramRun.h
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceTests.cpp
)
add_dependencies(app_program_tests quorvel)
target_compile_definitions(app_program_tests PRIVATE QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>")
# `quorvel --action NAME` run as a user would, over a fixture machine.
quorvel_add_test(app_action_program_tests
  ${CMAKE_CURRENT_LIST_DIR}/ActionProgramTests.cpp
)
add_dependencies(app_action_program_tests quorvel)
target_link_libraries(app_action_program_tests PRIVATE QuorvelApp)
target_compile_definitions(app_action_program_tests PRIVATE QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>")
