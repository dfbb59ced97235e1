# The brightness sheet's controls: the built-in panel's backlight off the main
# thread, and the coalescing of slow writes that it shares with the external
# displays.
target_sources(QuorvelKitControl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BuiltInBrightnessControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuiltInBrightnessControl.h
  ${CMAKE_CURRENT_LIST_DIR}/WriteCoalescer.h
)
