# The clipboard and the application in front: Qt's clipboard (Qt Gui; on X11
# it hears other programs' copies through XFixes), the window manager's active
# window over xcb and the paste shortcut through XTest.
target_link_libraries(QuorvelKitPlatformLinux PRIVATE Qt6::Gui)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/QtClipboardSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/QtClipboardSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDisplayConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDisplayConnection.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbFrontmostApplicationControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbFrontmostApplicationControl.h
)
