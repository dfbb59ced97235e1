# The widget program: its bundle and intents, the widgets' figures, the
# timeline scheduler on a fake clock, placements and reload requests.
quorvel_add_test(widgets_tests
  ${CMAKE_CURRENT_LIST_DIR}/WidgetBundleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetFiguresTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetSchedulerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPlacementTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetHostTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTestWorker.h
  ${CMAKE_CURRENT_LIST_DIR}/TextRecorder.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
)
target_link_libraries(widgets_tests PRIVATE QuorvelWidgetHost)

# The real widget program under a private X server, and what it links.
quorvel_add_test(widgets_program_tests
  ${CMAKE_CURRENT_LIST_DIR}/WidgetProgramTests.cpp
)
add_dependencies(widgets_program_tests quorvel-widgets)
target_compile_definitions(widgets_program_tests PRIVATE QUORVEL_WIDGETS_PROGRAM="$<TARGET_FILE:quorvel-widgets>"
  QUORVEL_VERSION_TEXT="${PROJECT_VERSION}")
