quorvel_add_test(privacy_owner_resolver_tests
  ${CMAKE_CURRENT_LIST_DIR}/ServiceOwnerResolverTests.cpp
)
