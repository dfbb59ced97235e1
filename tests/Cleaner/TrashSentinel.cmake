# The Trash watcher and the Trash sentinel over a fixture home, a watch fired
# by hand, and one run of the real inotify watch.
quorvel_add_test(cleaner_trash_sentinel_tests
  ${CMAKE_CURRENT_LIST_DIR}/FakeDirectoryWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashSentinelTests.cpp
)
target_link_libraries(cleaner_trash_sentinel_tests PRIVATE quorvel_cleaner_test_support)
