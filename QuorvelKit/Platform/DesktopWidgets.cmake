# The widget program's windows kept on the desktop, and the clipboard vault
# kept on every workspace (X11 window states over xcb).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopWidgetWindows.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDesktopWidgetWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDesktopWidgetWindows.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbWindowStates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbWindowStates.h
)

# The application's tray icon docks in a tray host that comes up late or
# restarts: the watcher says when one does (XEmbed over xcb, or the
# StatusNotifierWatcher on the session bus).
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/TrayHostWatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/TrayHostWatcher.h
)
