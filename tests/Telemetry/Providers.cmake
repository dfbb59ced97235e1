quorvel_add_test(telemetry_provider_tests
  ${CMAKE_CURRENT_LIST_DIR}/CPUMemoryTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixtureTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixtureTree.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfaceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkProviderTests.cpp
)
