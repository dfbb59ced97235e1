quorvel_add_test(telemetry_network_identity_tests
  ${CMAKE_CURRENT_LIST_DIR}/WiFiTextTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceIdentityTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActiveNetworkIdentifierTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkReaderTests.cpp
)
