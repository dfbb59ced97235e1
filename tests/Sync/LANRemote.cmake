quorvel_add_test(kit_lan_remote_format_tests
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteFormatTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANAddressAndTokenTests.cpp
)
quorvel_add_test(kit_lan_remote_server_tests
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteServerTests.cpp
)
