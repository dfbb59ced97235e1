# Presentation mode over a desktop that records each step and can fail any one.
quorvel_add_test(privacy_presentation_tests
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacyTests.cpp
)
