# The device battery grid: its cells and the card that shows them in both programs.
target_sources(QuorvelViews PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeviceBatterySlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceBatterySlot.h
  ${CMAKE_CURRENT_LIST_DIR}/MultiDeviceBatteryView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiDeviceBatteryView.h
)
