# The clipboard and the application in front: Qt's clipboard (Qt Gui; on X11
# it hears other programs' copies through XFixes), the window manager's active
# window over xcb and the paste shortcut through XTest.
target_link_libraries(QuorvelKitPlatformLinux PRIVATE Qt6::Gui)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/QtClipboardSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/QtClipboardSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbDisplayConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbDisplayConnection.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbFrontmostApplicationControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbFrontmostApplicationControl.h
)
