quorvel_add_test(privacy_clipboard_filter_tests
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardZeroLeakFilterTests.cpp
)
