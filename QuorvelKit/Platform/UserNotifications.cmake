# Desktop notifications: the interface the alerts use and its backend over the
# freedesktop notification server with GNOME's switch for each application,
# and the desktop's notification and application-permission settings.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NotificationSettingsOpener.h
  ${CMAKE_CURRENT_LIST_DIR}/UserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserNotifier.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopNotificationSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopNotificationSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopPermissionSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DesktopPermissionSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/FreedesktopUserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/FreedesktopUserNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GnomeAppNotificationSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GnomeAppNotificationSwitch.h
)
