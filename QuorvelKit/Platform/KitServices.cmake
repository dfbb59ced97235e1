target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoginItemService.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessControl.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/HostnameSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/HostnameSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/PidfdProcessControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/PidfdProcessControl.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/XdgAutostartLoginItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/XdgAutostartLoginItem.h
)
