# What window snapping asks of the system: the pointer's left button anywhere
# on the desktop and other programs' windows placed through the window
# manager, answered on X11 by XInput 2's raw events and the window manager's
# standard requests (EWMH) with RandR's monitors.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_WINDOW_SNAP_XCB REQUIRED IMPORTED_TARGET xcb xcb-randr xcb-xinput)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GlobalPointerWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/EwmhGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/EwmhGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XInputPointerWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XInputPointerWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbWindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbWindowPlacement.h
)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_WINDOW_SNAP_XCB)
