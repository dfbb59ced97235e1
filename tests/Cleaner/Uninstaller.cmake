# The uninstaller section (the filtered list, the state's actions over
# futures the tests complete by hand, the inspector) and the Trash sentinel's
# banner, with pictures of them.
quorvel_add_test(cleaner_uninstaller_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/FakeDirectoryWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverBannerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerScreenTests.cpp
)
target_link_libraries(cleaner_uninstaller_screen_tests PRIVATE QuorvelApp quorvel_cleaner_test_support)
