# The system screen: its figures, its application list over real processes,
# the system information sheet and status card, and their pictures.
quorvel_add_test(system_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Care/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/ChildProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabFiguresTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabViewTests.cpp
)
target_link_libraries(system_tests PRIVATE QuorvelApp)
