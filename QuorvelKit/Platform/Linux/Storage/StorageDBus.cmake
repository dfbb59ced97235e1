# UDisks2, spoken to through proxies generated from the descriptions beside
# the backends (see quorvel_dbus_proxy in DBus.cmake).
set(quorvel_storage_dbus ${CMAKE_CURRENT_LIST_DIR})
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_storage_dbus}/org.freedesktop.UDisks2.Block.xml UDisksBlockProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_storage_dbus}/org.freedesktop.UDisks2.Drive.Ata.xml UDisksDriveAtaProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_storage_dbus}/org.freedesktop.UDisks2.Filesystem.xml
  UDisksFilesystemProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_storage_dbus}/org.freedesktop.UDisks2.Encrypted.xml
  UDisksEncryptedProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_storage_dbus}/org.freedesktop.UDisks2.Drive.xml UDisksDriveProxy)
