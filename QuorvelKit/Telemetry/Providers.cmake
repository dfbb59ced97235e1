# Samplers of the live machine and the readers beside the telemetry engine:
# processor, memory, disk, network, battery, graphics, thermal, fans, display,
# system information, the interface inventory and the interface type monitor.
target_sources(QuorvelKitTelemetry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryReading.h
  ${CMAKE_CURRENT_LIST_DIR}/CPUProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPUProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceModelLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceModelLookup.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplayInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplayInfoProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayInfoProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/FanSpeedProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FanSpeedProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/GPUProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GPUProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/MemoryProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkAddressFamily.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceInventory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceInventory.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceTypeMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceTypeMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemInfoProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemInfoProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/ThermalProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThermalProvider.h
)
