# Presentation mode: the desktop's icons, wallpaper, banners and application
# windows, changed and restored step by step.
target_link_libraries(QuorvelKitPrivacy PRIVATE Qt6::Gui)
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacyEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacyEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacyRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacyRecords.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/DesktopControl.h
)
# On Linux: GSettings and xfconf through their tools, Plasma and the
# notification server over the session bus, and X11 windows over xcb.
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/LinuxDesktopControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/LinuxDesktopControl.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/XcbApplicationWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/XcbApplicationWindows.h
)
