# The battery calibration kept in the settings and mirrored to the shared store,
# with the battery readings bridged from USB-attached phones and tablets.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryCalibrationOrigin.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthPreference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthPreference.h
)
