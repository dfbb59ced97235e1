# Phones and tablets attached by USB: the bridge interface. Its libimobiledevice
# implementation over usbmuxd is built in QuorvelMedia/ (a module the tray
# opens once a phone can be there).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MobileDeviceBridge.h
)
