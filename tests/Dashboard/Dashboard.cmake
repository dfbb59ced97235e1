# The dashboard's card kit, cards, configuration sheet, order list and brand marks.
quorvel_add_test(dashboard_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/CardKitTests.cpp
)
target_link_libraries(dashboard_tests PRIVATE QuorvelApp)
