# What the LAN remote channel needs of the machine: the sealing primitives
# (shared with the cloud layer), the service announcement over Avahi, and the
# roles of the network interfaces. Kept out of the unity batches so adding it
# moves no neighbour.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_AVAHI REQUIRED IMPORTED_TARGET avahi-client)
# The sealing primitives' HMAC and ChaCha20-Poly1305 (AeadCrypto.h).
pkg_check_modules(QUORVEL_GCRYPT REQUIRED IMPORTED_TARGET libgcrypt)
set(QUORVEL_LAN_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AeadCrypto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AeadCrypto.h
  ${CMAKE_CURRENT_LIST_DIR}/LANInterfaceFacts.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceAdvertiser.h
)
set(QUORVEL_LAN_PLATFORM_BACKEND_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/AvahiLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/AvahiLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/AvahiServiceAdvertiser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/AvahiServiceAdvertiser.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/SysfsLANInterfaceFacts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/SysfsLANInterfaceFacts.h
)
target_sources(QuorvelKitPlatform PRIVATE ${QUORVEL_LAN_PLATFORM_SOURCES})
target_sources(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_LAN_PLATFORM_BACKEND_SOURCES})
set_source_files_properties(${QUORVEL_LAN_PLATFORM_SOURCES} ${QUORVEL_LAN_PLATFORM_BACKEND_SOURCES}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# Avahi's headers only: the library is opened on first use (AvahiLibrary.h).
target_include_directories(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_AVAHI_INCLUDE_DIRS})
target_link_libraries(QuorvelKitPlatformLinux PRIVATE ${CMAKE_DL_LIBS})
