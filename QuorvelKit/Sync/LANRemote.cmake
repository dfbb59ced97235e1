# The LAN remote channel: its wire format, the pairing token, the server and
# the addresses this computer publishes for it. Kept out of the unity batches
# so adding it moves no neighbour.
set(QUORVEL_LAN_REMOTE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LANAuthTokenStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANAuthTokenStore.h
  ${CMAKE_CURRENT_LIST_DIR}/LANNetworkUtilities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANNetworkUtilities.h
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteCrypto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteCrypto.h
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteFraming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteFraming.h
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteListener.h
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteResponse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteResponse.h
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteServer.h
  ${CMAKE_CURRENT_LIST_DIR}/LANSealedFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANSealedFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/WakeOnLANPacketBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WakeOnLANPacketBuilder.h
)
target_sources(QuorvelKitSync PRIVATE ${QUORVEL_LAN_REMOTE_SOURCES})
set_source_files_properties(${QUORVEL_LAN_REMOTE_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
