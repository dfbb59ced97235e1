quorvel_add_test(kit_lan_remote_format_tests
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteFormatTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LANAddressAndTokenTests.cpp
)
# The sealing primitives are checked against OpenSSL's, which sealed before.
target_link_libraries(kit_lan_remote_format_tests PRIVATE OpenSSL::Crypto)
quorvel_add_test(kit_lan_remote_server_tests
  ${CMAKE_CURRENT_LIST_DIR}/LANRemoteServerTests.cpp
)
# The token test keeps its private session bus from ending the process.
if(NOT TARGET PkgConfig::QUORVEL_TEST_GIO)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(QUORVEL_TEST_GIO REQUIRED IMPORTED_TARGET gio-2.0)
endif()
target_link_libraries(kit_lan_remote_server_tests PRIVATE PkgConfig::QUORVEL_TEST_GIO)
