# Shared value records: card preferences and their options, ecosystem devices and
# security alerts, battery readings bridged from phones and tablets, clipboard
# items, and the kit's stored defaults.
target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryDeviceFingerprint.h
  ${CMAKE_CURRENT_LIST_DIR}/BridgedBatteryReading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgedBatteryReading.h
  ${CMAKE_CURRENT_LIST_DIR}/BridgedDeviceDetails.h
  ${CMAKE_CURRENT_LIST_DIR}/CardPreferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardPreferences.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardItem.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardItemType.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardItemType.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorTheme.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceCategory.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemDeviceItem.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSecurityAlertEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSecurityAlertEvent.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSecurityAlertKind.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSubBattery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSubBattery.h
  ${CMAKE_CURRENT_LIST_DIR}/GraphStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/KitDefaults.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkDisplayOrder.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkDisplayUnit.h
  ${CMAKE_CURRENT_LIST_DIR}/RefreshInterval.h
  ${CMAKE_CURRENT_LIST_DIR}/ThresholdSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThresholdSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/TimelineDensity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimelineDensity.h
)
