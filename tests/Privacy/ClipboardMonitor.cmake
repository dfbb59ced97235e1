quorvel_add_test(privacy_clipboard_monitor_tests
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMonitorTests.cpp
)
