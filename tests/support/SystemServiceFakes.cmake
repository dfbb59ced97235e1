# Stand-ins for NetworkManager, ModemManager, firewalld, BlueZ, UDisks2 and the
# desktop portals, serving the descriptions the kit's proxies are generated
# from (beside the backends that use them).
set(quorvel_network_descriptions ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Network)
target_sources(quorvel_test_support PRIVATE
  support/FakeFirewalld.cpp
  support/FakeFirewalld.h
  support/FakeNetworkManager.cpp
  support/FakeNetworkManager.h
  support/FakeObjectManager.cpp
  support/FakeObjectManager.h
  support/FakePermissionStore.cpp
  support/FakePermissionStore.h
  support/FakeScreenCastPortal.cpp
  support/FakeScreenCastPortal.h
  support/FakeScreenshotPortal.cpp
  support/FakeScreenshotPortal.h
  support/NetworkManagerOnTheBus.h
)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.NetworkManager.xml
  NetworkManagerAdaptor quorvel::test::FakeNetworkManager tests/support/FakeNetworkManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.NetworkManager.Device.xml
  NetworkManagerDeviceAdaptor quorvel::test::FakeNetworkDevice tests/support/FakeNetworkManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.NetworkManager.Device.Wireless.xml
  NetworkManagerWirelessAdaptor quorvel::test::FakeNetworkDevice tests/support/FakeNetworkManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.NetworkManager.Connection.Active.xml
  NetworkManagerActiveConnectionAdaptor quorvel::test::FakeActiveConnection tests/support/FakeNetworkManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.NetworkManager.AccessPoint.xml
  NetworkManagerAccessPointAdaptor quorvel::test::FakeAccessPoint tests/support/FakeNetworkManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.fedoraproject.FirewallD1.zone.xml
  FirewallD1ZoneAdaptor quorvel::test::FakeFirewalld tests/support/FakeFirewalld.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_dbus_descriptions}/org.freedesktop.DBus.ObjectManager.xml
  ObjectManagerAdaptor quorvel::test::FakeObjectManager tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.ModemManager1.Modem.xml
  ModemAdaptor quorvel::test::FakeModem tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.ModemManager1.Modem.Modem3gpp.xml
  Modem3gppAdaptor quorvel::test::FakeModem tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_network_descriptions}/org.freedesktop.ModemManager1.Sim.xml
  SimAdaptor quorvel::test::FakeSim tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_dbus_descriptions}/org.bluez.Adapter1.xml
  BlueZAdapterAdaptor quorvel::test::FakeBlueZAdapter tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_dbus_descriptions}/org.bluez.Device1.xml
  BlueZDeviceAdaptor quorvel::test::FakeBlueZDevice tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_dbus_descriptions}/org.bluez.Battery1.xml
  BlueZBatteryAdaptor quorvel::test::FakeBlueZDevice tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Portal/org.freedesktop.impl.portal.PermissionStore.xml
  PermissionStoreAdaptor quorvel::test::FakePermissionStore tests/support/FakePermissionStore.h)
quorvel_dbus_adaptor(quorvel_test_support ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Portal/org.freedesktop.portal.Screenshot.xml
  PortalScreenshotAdaptor quorvel::test::FakeScreenshotPortal tests/support/FakeScreenshotPortal.h)
quorvel_dbus_adaptor(quorvel_test_support ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Portal/org.freedesktop.portal.Request.xml
  PortalRequestAdaptor quorvel::test::FakePortalRequest tests/support/FakeScreenshotPortal.h)
set(quorvel_storage_descriptions ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Storage)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_storage_descriptions}/org.freedesktop.UDisks2.Block.xml
  UDisksBlockAdaptor quorvel::test::FakeUDisksBlock tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_storage_descriptions}/org.freedesktop.UDisks2.Drive.Ata.xml
  UDisksDriveAtaAdaptor quorvel::test::FakeUDisksAta tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_storage_descriptions}/org.freedesktop.UDisks2.Filesystem.xml
  UDisksFilesystemAdaptor quorvel::test::FakeUDisksBlock tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_storage_descriptions}/org.freedesktop.UDisks2.Drive.xml
  UDisksDriveAdaptor quorvel::test::FakeUDisksDrive tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${quorvel_storage_descriptions}/org.freedesktop.UDisks2.Encrypted.xml
  UDisksEncryptedAdaptor quorvel::test::FakeUDisksEncrypted tests/support/FakeObjectManager.h)
quorvel_dbus_adaptor(quorvel_test_support ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Portal/org.freedesktop.portal.ScreenCast.xml
  PortalScreenCastAdaptor quorvel::test::FakeScreenCastPortal tests/support/FakeScreenCastPortal.h)
quorvel_dbus_adaptor(quorvel_test_support ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Portal/org.freedesktop.portal.Session.xml
  PortalSessionAdaptor quorvel::test::FakePortalSession tests/support/FakeScreenCastPortal.h)
