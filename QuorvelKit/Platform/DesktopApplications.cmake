# The installed desktop applications (XDG desktop entries).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationIndex.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopApplication.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopApplicationIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopApplicationIndex.h
)
