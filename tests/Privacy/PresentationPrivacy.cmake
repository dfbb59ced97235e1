# Presentation mode over a desktop that records each step and can fail any one,
# and the Linux desktop's settings through a stand-in gsettings tool.
quorvel_add_test(privacy_presentation_tests
  ${CMAKE_CURRENT_LIST_DIR}/LinuxDesktopControlTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacyTests.cpp
)
target_link_libraries(privacy_presentation_tests PRIVATE quorvel_notifications_fake)
