# The desktop portals, spoken to through proxies generated from the
# descriptions beside the backends (see quorvel_dbus_proxy in DBus.cmake).
set(quorvel_portal_dbus ${CMAKE_CURRENT_LIST_DIR})
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${quorvel_portal_dbus}/PortalAppAnswers.cpp
  ${quorvel_portal_dbus}/PortalAppAnswers.h
  ${quorvel_portal_dbus}/PortalScreenCastStream.cpp
  ${quorvel_portal_dbus}/PortalScreenCastStream.h
)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_portal_dbus}/org.freedesktop.impl.portal.PermissionStore.xml
  PermissionStoreProxy INCLUDE QuorvelKit/Platform/Linux/Portal/PortalAppAnswers.h)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_portal_dbus}/org.freedesktop.portal.Screenshot.xml
  PortalScreenshotProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_portal_dbus}/org.freedesktop.portal.Request.xml PortalRequestProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_portal_dbus}/org.freedesktop.portal.ScreenCast.xml
  PortalScreenCastProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_portal_dbus}/org.freedesktop.portal.Session.xml PortalSessionProxy)
