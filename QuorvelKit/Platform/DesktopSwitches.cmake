# The desktop-wide switches of the quick toggles (colour scheme, hidden files,
# desktop icons): GSettings keys (through the gsettings tool in the program,
# through GIO in tests), Plasma's colour-scheme tool, and the desktop
# control's icon setting; and the settings keys the hidden tweaks write.
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::QUORVEL_GIO)
  pkg_check_modules(QUORVEL_GIO REQUIRED IMPORTED_TARGET gio-2.0)
endif()
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopSettingKeys.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopSwitch.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GioLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GioLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GSettingsKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GSettingsKeys.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GSettingsTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GSettingsTool.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxDesktopSwitches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxDesktopSwitches.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GioLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GSettingsKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GSettingsTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxDesktopSwitches.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
# GIO's headers only: the library is opened on first use (GioLibrary.h), so
# the tray at rest maps neither it nor what it links.
target_include_directories(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_GIO_INCLUDE_DIRS})
target_link_libraries(QuorvelKitPlatformLinux PRIVATE ${CMAKE_DL_LIBS})
