# Where the device battery views get the devices: the application backs it
# with the sync manager's lists, the widget program with the devices file.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeviceListSource.h
)
