# What the control engines ask of the system (the sound server, media
# players, display and system sleep, the built-in backlight, screen capture,
# monitors over DDC/CI and screen ramps) and the Linux backends that answer:
# MPRIS and logind over D-Bus, the X server's DPMS and RandR, sysfs, Qt's
# screen grab on X11, libpulse and libddcutil (both opened when first needed,
# so only their headers are used at build time).
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_CONTROL_XCB REQUIRED IMPORTED_TARGET xcb xcb-dpms xcb-randr)
pkg_check_modules(QUORVEL_PULSE REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(QUORVEL_DDCUTIL REQUIRED ddcutil)
target_include_directories(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_DDCUTIL_INCLUDE_DIRS} ${QUORVEL_PULSE_INCLUDE_DIRS})
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_CONTROL_XCB Qt6::Gui ${CMAKE_DL_LIBS})
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/BuiltInBacklight.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplayControl.h
  ${CMAKE_CURRENT_LIST_DIR}/EdidIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaPlayers.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenGrabber.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/LibddcutilBus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/LibddcutilBus.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxPowerCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxPowerCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/MprisMediaPlayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/MprisMediaPlayers.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Media/PulseAudioBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Media/PulseAudioBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Media/PulseLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Media/PulseLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/QtScreenGrabber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/QtScreenGrabber.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsBacklight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Sysfs/SysfsBacklight.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/X11RandrDisplays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/X11RandrDisplays.h
)
