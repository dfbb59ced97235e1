# The network shield: trust of the current network, auto-guard, the firewall's
# stealth zone and the shield's log.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SecurityShieldEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecurityShieldEvent.h
  ${CMAKE_CURRENT_LIST_DIR}/StealthSecurityShieldEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StealthSecurityShieldEngine.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/FirewallControl.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Network/FirewalldZoneControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Network/FirewalldZoneControl.h
)
