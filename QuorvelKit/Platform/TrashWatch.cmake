# Folder watches for the Trash watcher and the Trash sentinel (inotify), and
# the name an AppImage's file name gives.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppImageName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppImageName.h
  ${CMAKE_CURRENT_LIST_DIR}/DirectoryWatch.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/InotifyDirectoryWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/InotifyDirectoryWatch.h
)
