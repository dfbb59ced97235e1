# Keyboard cleaning mode: the whole keyboard taken from every program (an
# active X keyboard grab on a connection of its own, read and closed on a
# thread of its own) and the session's screen saver, whose coming on ends it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_KEYBOARD_XCB REQUIRED IMPORTED_TARGET xcb xcb-xkb)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_KEYBOARD_XCB)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardGrabber.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenSaverSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/DBusScreenSaverSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/DBusScreenSaverSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbKeyboardGrabber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbKeyboardGrabber.h
)
# On their own, so adding them moves no other source between unity batches.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/DBusScreenSaverSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbKeyboardGrabber.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
