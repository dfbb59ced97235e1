target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DBusClient.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxDBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxDBusClient.h
)
