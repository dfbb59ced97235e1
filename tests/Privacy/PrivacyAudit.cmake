# The permission audit over a permission store served on a private bus and a
# stand-in flatpak tool.
quorvel_add_test(privacy_audit_tests
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyAuditTests.cpp
)
