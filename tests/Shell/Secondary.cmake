# The secondary tray icons (overflow chevron, Bluetooth batteries) and the
# update check against a feed served on loopback.
quorvel_add_test(shell_secondary_tests
  ${CMAKE_CURRENT_LIST_DIR}/HubFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdaterControllerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecondaryItemsTests.cpp
)
target_link_libraries(shell_secondary_tests PRIVATE QuorvelApp OpenSSL::Crypto)
