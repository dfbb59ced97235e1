# What keep-awake asks of the system (holds and the sleep-blocker list, session
# events, user activity, external volumes, running applications) and the
# Linux backends that answer: logind and the screen saver over D-Bus, the X
# server's screen saver and XTest extensions, the mount table and /proc.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_XCB_ACTIVITY REQUIRED IMPORTED_TARGET xcb xcb-screensaver xcb-xtest)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_XCB_ACTIVITY)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExternalVolumeSource.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerAssertions.h
  ${CMAKE_CURRENT_LIST_DIR}/RunningApplicationMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/SessionEventSource.h
  ${CMAKE_CURRENT_LIST_DIR}/UserActivitySource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopEntryFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopEntryFile.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/DriveAliveProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/DriveAliveProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxExternalVolumeSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxExternalVolumeSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/LinuxRunningApplicationMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/LinuxRunningApplicationMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindCalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindCalls.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindPowerAssertions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindPowerAssertions.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindSessionEventSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindSessionEventSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/X11UserActivitySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/X11UserActivitySource.h
)
