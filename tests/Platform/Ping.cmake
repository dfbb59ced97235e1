# ICMP echo: the packet codec, the ping-socket exchange over scripted system
# calls, and one real echo to loopback where this system permits ping sockets.
quorvel_add_test(platform_ping_tests
  ${CMAKE_CURRENT_LIST_DIR}/ICMPPingTests.cpp
)
