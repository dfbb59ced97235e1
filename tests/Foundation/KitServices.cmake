quorvel_add_test(kit_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/FeatureVisibilityStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverDismissGuardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessHelpersTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashHelperTests.cpp
)
