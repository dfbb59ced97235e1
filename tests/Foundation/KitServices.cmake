# Stands in for a second program asking for the device identifier.
add_executable(device_identity_helper ${CMAKE_CURRENT_LIST_DIR}/DeviceIdentityHelper.cpp)
target_link_libraries(device_identity_helper PRIVATE QuorvelKit quorvel_common)

quorvel_add_test(kit_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/FeatureVisibilityStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageBundleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchAtLoginPreferenceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalDeviceIdentityTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFeedVerifierTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverDismissGuardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessHelpersTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashHelperTests.cpp
)
# The verifier's tests sign with OpenSSL the way release tooling does.
target_link_libraries(kit_services_tests PRIVATE OpenSSL::Crypto)
add_dependencies(kit_services_tests device_identity_helper)
target_compile_definitions(kit_services_tests PRIVATE
  QUORVEL_DEVICE_IDENTITY_HELPER="$<TARGET_FILE:device_identity_helper>")
