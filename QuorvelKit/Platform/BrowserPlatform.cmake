# The desktop's browsers: installed, running, the default, and opening one.
# The default is read from the mimeapps.list files (XdgDefaultApplication).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BrowserWorkspace.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxBrowserWorkspace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxBrowserWorkspace.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/XdgDefaultApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/XdgDefaultApplication.h
)
