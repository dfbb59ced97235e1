# The display brightness sheet: the built-in panel's backlight and each
# external monitor's brightness, volume and mute (over DDC/CI, else dimmed by
# the screen's gamma ramp), shown by the popover's sheet and the tray's window.
target_sources(QuorvelAppDisplays PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BrightnessParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrightnessParts.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplayBrightnessView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayBrightnessView.h
  ${CMAKE_CURRENT_LIST_DIR}/ExternalDisplayRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExternalDisplayRow.h
)
