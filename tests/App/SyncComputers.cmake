# Two of the user's computers as two copies of the real program sharing a sync
# folder: directly, and carried between two folders by Syncthing.
quorvel_add_test(app_sync_computers_tests
  ${CMAKE_CURRENT_LIST_DIR}/SyncComputer.h
  ${CMAKE_CURRENT_LIST_DIR}/../support/AccessibilityBus.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncTroubleEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncTwoComputersEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncthingEndToEndTests.cpp
)
target_link_libraries(app_sync_computers_tests PRIVATE QuorvelKit)
add_dependencies(app_sync_computers_tests quorvel)
target_compile_definitions(app_sync_computers_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
