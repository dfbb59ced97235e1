quorvel_add_test(kit_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/FormatTests.cpp
)
