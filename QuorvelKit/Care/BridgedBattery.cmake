# Battery readings bridged from USB-attached phones and tablets, and the stored
# calibration keys they may replace.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryDeviceFingerprint.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthPreference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthPreference.h
  ${CMAKE_CURRENT_LIST_DIR}/BridgedBatteryReading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgedBatteryReading.h
  ${CMAKE_CURRENT_LIST_DIR}/BridgedDeviceDetails.h
)
