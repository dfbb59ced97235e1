# NetworkManager and firewalld, spoken to through proxies generated from the
# descriptions beside the backends (see quorvel_dbus_proxy in DBus.cmake).
set(quorvel_network_dbus ${CMAKE_CURRENT_LIST_DIR})
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.NetworkManager.xml NetworkManagerProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.NetworkManager.Device.xml
  NetworkManagerDeviceProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.NetworkManager.Device.Wireless.xml
  NetworkManagerWirelessProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.NetworkManager.Connection.Active.xml
  NetworkManagerActiveConnectionProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.NetworkManager.AccessPoint.xml
  NetworkManagerAccessPointProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.fedoraproject.FirewallD1.zone.xml FirewallD1ZoneProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.ModemManager1.Modem.xml ModemProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.ModemManager1.Modem.Modem3gpp.xml
  Modem3gppProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_network_dbus}/org.freedesktop.ModemManager1.Sim.xml SimProxy)
