# The Linux readers behind the telemetry sources and the process control:
# procfs and sysfs files, the mount table and block devices, rtnetlink,
# logind, UPower, BlueZ, the power profiles daemon, the desktop portal's
# colour scheme and the X server's windows.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_XCB)

target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/BlockDeviceTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/BlockDeviceTree.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/BluetoothStateProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/BluetoothStateProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/BlueZDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/BlueZDevices.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBusBluetoothBatteryWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBusBluetoothBatteryWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DrmGraphicsLoad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DrmGraphicsLoad.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/KernelFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/KernelFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDeviceIdentitySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDeviceIdentitySource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDiskSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDiskSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxInterfaceAddressSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxInterfaceAddressSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxNetworkCounterSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxNetworkCounterSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxNetworkPathSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxNetworkPathSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ModemManagerCarrier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ModemManagerCarrier.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxRunningApplicationSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxRunningApplicationSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxTelemetrySources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxTelemetrySources.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LogindLifecycleEventSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LogindLifecycleEventSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LowPowerModeMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LowPowerModeMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/MachineFactsReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/MachineFactsReader.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/MountTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/MountTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PortalColorScheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PortalColorScheme.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PortalSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PortalSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PowerSupplyRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PowerSupplyRegistry.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcMemorySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcMemorySource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcDescriptorLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcDescriptorLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcPidStat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcPidStat.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcProcessTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcProcessTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcSelfUsage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcSelfUsage.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcStat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcStat.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcStatTickSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcStatTickSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcessHandle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProcessHandle.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProgramCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ProgramCopy.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11DisplayProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11DisplayProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/RtnetlinkChangeWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/RtnetlinkChangeWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsFans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsFans.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsNetworkLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsNetworkLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsThermalZones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/SysfsThermalZones.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/UPowerAccessoryBatteries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/UPowerAccessoryBatteries.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbWindowOwnerSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/XcbWindowOwnerSource.h
)
# UDisks2's objects, ejecting volumes and the startup drive's health, for the disks screen.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DriveHealthSource.h
  ${CMAKE_CURRENT_LIST_DIR}/VolumeEjector.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDriveHealthSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDriveHealthSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/UDisksObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/UDisksObjects.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/UDisksVolumeEjector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/UDisksVolumeEjector.h
)
