# The clipboard screens: their figures, the list's queries, the vault window
# and its browser, the tray icon and its quick view.
quorvel_add_test(clipboard_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Shell/HubFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardFiguresTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardScreensTests.cpp
)
target_link_libraries(clipboard_screen_tests PRIVATE QuorvelApp)
