# The camera and microphone guard over a scripted activity source, the
# microphone mute over a fake sound server, and the Linux holders: a child
# process holding a file in a folder that stands for /dev; the card as a
# notification on a private bus.
quorvel_add_test(privacy_camera_mic_guard_tests
  ${CMAKE_CURRENT_LIST_DIR}/ActivationCardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMicGuardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceActivitySourceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogStreamAttributorTests.cpp
)
target_link_libraries(privacy_camera_mic_guard_tests PRIVATE quorvel_notifications_fake)
