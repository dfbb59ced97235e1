# The devices screens: the system information's identity sections with the
# device report and history export, the devices tab and the card of phones
# and tablets attached by USB.
target_sources(QuorvelAppDevices PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDeviceCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDevicesTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDevicesTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/ConnectedDeviceCard.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceExportSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceExportSection.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceIdentitySections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceIdentitySections.h
  ${CMAKE_CURRENT_LIST_DIR}/DevicesTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevicesTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/DevicesTabSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevicesTabSource.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceCard.h
)
# Another device's shared figures: its cards, the sheet the devices tab opens
# for it, and the picker between this computer and the synced devices.
target_sources(QuorvelAppDevices PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DevicePickerRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevicePickerRow.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceCards.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceDetailSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceDetailSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteComputerSection.h
)
