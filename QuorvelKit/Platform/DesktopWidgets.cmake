# The widget program's windows kept on the desktop (X11 window states over xcb).
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopWidgetWindows.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbDesktopWidgetWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbDesktopWidgetWindows.h
)
