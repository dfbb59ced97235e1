# Proxies generated from the descriptions of the package manager's, the
# desktop's and the user's services (quorvel_dbus_proxy, DBus.cmake): each
# description sits beside the backend that uses it, with the marshalling of
# its structures.
set(quorvel_dbus_services ${CMAKE_CURRENT_LIST_DIR}/Linux)
set(quorvel_dbus_service_sources
  ${quorvel_dbus_services}/DBus/SystemdUnitFileChange.cpp
  ${quorvel_dbus_services}/DBus/SystemdUnitFileEntry.cpp
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${quorvel_dbus_service_sources}
  ${quorvel_dbus_services}/DBus/SystemdManagerTypes.h
  ${quorvel_dbus_services}/DBus/SystemdUnitFileChange.h
  ${quorvel_dbus_services}/DBus/SystemdUnitFileEntry.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(${quorvel_dbus_service_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/DBus/org.freedesktop.PackageKit.xml PackageKitProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/DBus/org.freedesktop.PackageKit.Transaction.xml
  PackageKitTransactionProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/DBus/org.freedesktop.systemd1.Manager.xml
  SystemdManagerProxy INCLUDE QuorvelKit/Platform/Linux/DBus/SystemdManagerTypes.h)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/Desktop/org.mpris.MediaPlayer2.xml MprisRootProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/Desktop/org.mpris.MediaPlayer2.Player.xml
  MprisPlayerProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/Desktop/org.freedesktop.Notifications.xml
  NotificationsProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/Desktop/org.kde.PlasmaShell.xml PlasmaShellProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus_services}/DBus/org.freedesktop.Secret.Service.xml
  SecretServiceProxy)
