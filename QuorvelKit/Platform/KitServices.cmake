target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoginItemService.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessControl.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/HostnameSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/HostnameSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PidfdProcessControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PidfdProcessControl.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XdgAutostartLoginItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XdgAutostartLoginItem.h
)
