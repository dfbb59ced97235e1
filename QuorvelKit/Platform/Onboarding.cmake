# What the first-run wizard shows of this session: the probe of the camera, the
# microphone and the window manager's EWMH support (over an X connection of its
# own), and the desktop's camera and microphone settings pages.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PermissionProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermissionProbe.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopPrivacySettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopPrivacySettings.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxPermissionProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxPermissionProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbEwmhSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbEwmhSupport.h
)
