# The cleaner tab: its state and actions over futures the tests complete by
# hand, its questions, its panes' figures and pictures, and the real engines
# on fixture homes (the photo cleaner on a fixture Pictures folder, the contacts
# cleaner on an address book in memory).
quorvel_add_test(cleaner_tab_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyPaneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabStateTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactsPaneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperPanesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateFinderWindowTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryContactStore.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoPaneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShredderPaneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupPaneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolPanesFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolPanesFixture.h
)
target_link_libraries(cleaner_tab_tests PRIVATE QuorvelApp quorvel_cleaner_test_support)
