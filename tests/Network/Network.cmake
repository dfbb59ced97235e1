# The network screen: what its sections show for the states that matter, the
# ports filter, the stop question, the shield's tiles and both sheets, over a
# scripted radar and shield.
quorvel_add_test(network_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabFiguresTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabLiveTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageViewModelTests.cpp
)
target_link_libraries(network_tests PRIVATE QuorvelApp)
