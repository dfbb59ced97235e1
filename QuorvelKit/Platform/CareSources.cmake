# What battery care's inspectors and texts read the machine through, and the
# Linux readers behind them: the NVMe controllers, the USB and Thunderbolt
# buses, the processor's temperature sensors and the system's name.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthLog.h
  ${CMAKE_CURRENT_LIST_DIR}/NVMeSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsNVMeDrive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsNVMeDrive.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BusDeviceSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsBusDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsBusDevices.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProcessorTemperatureSource.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowResponsivenessSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/HwmonProcessorTemperature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/HwmonProcessorTemperature.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/OsRelease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/OsRelease.h
)
