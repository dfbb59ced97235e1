# What battery care's inspectors and texts read the machine through, and the
# Linux readers behind them: the NVMe controllers, the USB and Thunderbolt
# buses, the processor's temperature sensors and the system's name.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthLog.h
  ${CMAKE_CURRENT_LIST_DIR}/NVMeSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/SysfsNVMeDrive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/SysfsNVMeDrive.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BusDeviceSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsBusDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsBusDevices.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProcessorTemperatureSource.h
  ${CMAKE_CURRENT_LIST_DIR}/UserServiceRestarter.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowResponsivenessSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SystemdUserServiceRestarter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SystemdUserServiceRestarter.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/HwmonProcessorTemperature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/HwmonProcessorTemperature.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/OsRelease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/OsRelease.h
)
