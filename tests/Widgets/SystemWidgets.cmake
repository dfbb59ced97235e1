# The system snapshot, network activity and device battery widgets.
quorvel_add_test(system_widgets_tests
  ${CMAKE_CURRENT_LIST_DIR}/SystemWidgetsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRecorder.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
)
target_link_libraries(system_widgets_tests PRIVATE QuorvelWidgetHost)
