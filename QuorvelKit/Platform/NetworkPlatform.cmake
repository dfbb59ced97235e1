# Wi-Fi, cameras and PCI names: the Linux facilities behind network
# identification and device identity.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_LIBNL_GENL REQUIRED IMPORTED_TARGET libnl-genl-3.0)
pkg_check_modules(QUORVEL_LIBPCI REQUIRED IMPORTED_TARGET libpci)

target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WiFiSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WiFiSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxWiFiSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxWiFiSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/Nl80211Client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/Nl80211Client.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/PciDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/PciDevices.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/VideoCaptureDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/VideoCaptureDevices.h
)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_LIBNL_GENL PkgConfig::QUORVEL_LIBPCI)
