# What the telemetry providers, the engine and the views read the machine
# through: the source interfaces and the readings they return.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccessoryBatterySource.h
  ${CMAKE_CURRENT_LIST_DIR}/BatterySource.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothBatteryWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothDeviceSource.h
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothRadioStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorSchemePreferenceSource.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopSettingSource.h
  ${CMAKE_CURRENT_LIST_DIR}/CPUTickSource.h
  ${CMAKE_CURRENT_LIST_DIR}/CPUTicks.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceIdentitySource.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskSource.h
  ${CMAKE_CURRENT_LIST_DIR}/GraphicsLoadSource.h
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceAddressSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleEvent.h
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleEventSource.h
  ${CMAKE_CURRENT_LIST_DIR}/MachineFacts.h
  ${CMAKE_CURRENT_LIST_DIR}/MainDisplaySource.h
  ${CMAKE_CURRENT_LIST_DIR}/MemorySource.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkChangeWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkCounterSource.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPath.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkPathSource.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerSupplyReading.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessIdentity.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessTableSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessUsage.h
  ${CMAKE_CURRENT_LIST_DIR}/RunningApplication.h
  ${CMAKE_CURRENT_LIST_DIR}/RunningApplicationSource.h
  ${CMAKE_CURRENT_LIST_DIR}/FanSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ThermalZoneSource.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoCaptureDevice.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowOwner.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowOwnerSource.h
)
