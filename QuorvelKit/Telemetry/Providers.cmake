# Samplers of the live machine and the readers beside the telemetry engine:
# processor, memory, disk, network, battery, graphics, thermal, fans, display,
# system information, the interface inventory and the interface type monitor.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceAddressSource.h
  ${CMAKE_CURRENT_LIST_DIR}/KernelFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KernelFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/LinuxInterfaceAddressSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxInterfaceAddressSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LinuxNetworkCounterSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxNetworkCounterSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LinuxNetworkPathSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxNetworkPathSource.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkAddressFamily.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkCounterSource.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceInventory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceInventory.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceTypeMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceTypeMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPath.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPathSource.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkProvider.h
)
