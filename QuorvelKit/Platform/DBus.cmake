target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DBusClient.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDBusClient.h
)
