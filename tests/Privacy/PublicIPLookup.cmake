# The public-address lookup against a small HTTP server on loopback.
quorvel_add_test(privacy_public_ip_tests
  ${CMAKE_CURRENT_LIST_DIR}/PublicIPLookupTests.cpp
)
