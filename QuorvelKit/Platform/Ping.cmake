# ICMP echo: the interface the speed tester measures latency through, the
# echo packet codec, and its backend over the Linux ping socket.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ICMPEchoPacket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ICMPEchoPacket.h
  ${CMAKE_CURRENT_LIST_DIR}/ICMPPing.h
  ${CMAKE_CURRENT_LIST_DIR}/ICMPPingError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ICMPPingError.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxICMPPing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/LinuxICMPPing.h
)
