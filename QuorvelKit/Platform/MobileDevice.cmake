# Phones and tablets attached by USB: the bridge interface and its
# libimobiledevice implementation over usbmuxd.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_IMOBILEDEVICE REQUIRED IMPORTED_TARGET libimobiledevice-1.0 libplist-2.0)

target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MobileDeviceBridge.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxMobileDeviceBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxMobileDeviceBridge.h
)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_IMOBILEDEVICE)
