# The Linux readers behind the telemetry sources and the process control:
# procfs and sysfs files, the mount table and block devices, rtnetlink,
# logind, UPower, BlueZ, the power profiles daemon, the desktop portal's
# colour scheme and the X server's windows.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_XCB)

target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/BlockDeviceTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/BlockDeviceTree.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/BluetoothStateProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/BluetoothStateProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/BlueZDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/BlueZDevices.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/DBusBluetoothBatteryWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/DBusBluetoothBatteryWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/DrmGraphicsLoad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/DrmGraphicsLoad.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/KernelFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/KernelFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/LinuxDeviceIdentitySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/LinuxDeviceIdentitySource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxDiskSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxDiskSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxInterfaceAddressSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxInterfaceAddressSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxNetworkCounterSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxNetworkCounterSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxNetworkPathSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxNetworkPathSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/ModemManagerCarrier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/ModemManagerCarrier.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/MobileBroadbandPresence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/MobileBroadbandPresence.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/LinuxRunningApplicationSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/LinuxRunningApplicationSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxMachineReaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxMachineReaders.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxTelemetrySources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxTelemetrySources.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindLifecycleEventSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindLifecycleEventSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LowPowerModeMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LowPowerModeMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/MachineFactsReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/MachineFactsReader.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/MountTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/MountTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Portal/PortalColorScheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Portal/PortalColorScheme.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Portal/PortalSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Portal/PortalSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/PowerSupplyChangeWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/PowerSupplyChangeWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/PowerSupplyRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/PowerSupplyRegistry.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcMemorySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcMemorySource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/FreedHeapPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/FreedHeapPages.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcDescriptorLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcDescriptorLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcPidStat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcPidStat.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcProcessTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcProcessTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcSelfUsage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcSelfUsage.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcStat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcStat.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcStatTickSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcStatTickSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcessHandle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcessHandle.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProgramCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProgramCopy.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/X11DisplayProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/X11DisplayProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/NetworkManagerChangeWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/NetworkManagerChangeWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/RtnetlinkChangeWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/RtnetlinkChangeWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsFans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsFans.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/SysfsNetworkLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/SysfsNetworkLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsThermalZones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsThermalZones.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/UPowerAccessoryBatteries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/UPowerAccessoryBatteries.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbWindowOwnerSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbWindowOwnerSource.h
)
# UDisks2's objects, ejecting volumes and the startup drive's health, for the disks screen.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DriveHealthSource.h
  ${CMAKE_CURRENT_LIST_DIR}/VolumeEjector.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxDriveHealthSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxDriveHealthSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/UDisksObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/UDisksObjects.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/UDisksVolumeEjector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/UDisksVolumeEjector.h
)
