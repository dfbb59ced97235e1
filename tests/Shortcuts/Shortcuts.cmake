# System-wide shortcuts: the key combinations and the physical key table,
# the registry, the stored actions and what each runs, the recorder field and the microphone
# mute feature with its badge over in-memory grabs and sound server, keyboard
# cleaning mode over an in-memory keyboard grab and logind on a private bus,
# and the X11 key and keyboard grabs against a private Xvfb driven through XTest.
quorvel_add_test(shortcuts_tests
  ${CMAKE_CURRENT_LIST_DIR}/GlobalShortcutsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyComboTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActionHandlersTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XcbHotKeyBackendTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/FakeHotKeyBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/../support/FakeKeyboardGrabber.h
  ${CMAKE_CURRENT_LIST_DIR}/XTestKeyboard.h
)
target_link_libraries(shortcuts_tests PRIVATE QuorvelApp)
pkg_check_modules(QUORVEL_TEST_XCB_KEYS REQUIRED IMPORTED_TARGET xcb xcb-xtest)
target_link_libraries(shortcuts_tests PRIVATE PkgConfig::QUORVEL_TEST_XCB_KEYS)
