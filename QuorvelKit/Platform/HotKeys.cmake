# System-wide shortcuts: the stored key combinations, the one table of
# physical keys they are grabbed and recorded by, the grab service, and its
# X11 backend (passive key grabs on a connection of its own).
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_HOTKEY_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_HOTKEY_XCB)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HotKeyBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyCombo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyCombo.h
  ${CMAKE_CURRENT_LIST_DIR}/PhysicalKeyTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicalKeyTable.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbHotKeyBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbHotKeyBackend.h
)
