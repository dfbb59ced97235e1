# The network shield: trust and auto-guard rules over a scripted network, the
# serial firewall command queue over a slow fake, the log, and the firewalld
# zone switch against stand-in NetworkManager and firewalld services.
quorvel_add_test(privacy_network_shield_tests
  ${CMAKE_CURRENT_LIST_DIR}/NetworkShieldTests.cpp
)
