# The socket table from the kernel's socket diagnostics and the descriptor
# links under /proc, and reverse lookups through c-ares that end at their deadline
# (c-ares is opened on the first lookup, so only its header is used here).
pkg_check_modules(QUORVEL_CARES REQUIRED IMPORTED_TARGET libcares)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SocketTable.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/NetlinkSocketTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/NetlinkSocketTable.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/AresHostnameResolver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Network/AresHostnameResolver.h
)
target_include_directories(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_CARES_INCLUDE_DIRS})
target_link_libraries(QuorvelKitPlatformLinux PRIVATE ${CMAKE_DL_LIBS})
