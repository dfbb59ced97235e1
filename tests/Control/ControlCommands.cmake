# The control engines for a paired device and the quick toggles over fake
# sound servers, buses, sysfs trees and screens; window-snap tables and the
# snap engine and drag monitor over fakes, then on a private X server with
# openbox (probe windows dragged by XTest); and one real screen grab on a
# private X server through a probe program.
add_executable(control_probe ${CMAKE_CURRENT_LIST_DIR}/ControlProbe.cpp)
add_executable(snap_probe_window ${CMAKE_CURRENT_LIST_DIR}/SnapProbeWindow.cpp)
target_link_libraries(snap_probe_window PRIVATE xcb)
target_link_libraries(control_probe PRIVATE quorvel_test_headers)
target_link_libraries(control_probe PRIVATE QuorvelKit Qt6::Widgets quorvel_common)
quorvel_add_test(control_commands_tests
  ${CMAKE_CURRENT_LIST_DIR}/DualAudioTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExternalDisplayTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeMprisPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeMprisPlayer.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaAndPowerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PulseAudioBackendTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenPreviewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapGeometryTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapRulesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapX11Tests.cpp
)
# The media players serve the descriptions the kit's proxies are generated from.
quorvel_dbus_adaptor(control_commands_tests ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Desktop/org.mpris.MediaPlayer2.xml
  MprisRootAdaptor quorvel::test::FakeMprisPlayer tests/Control/FakeMprisPlayer.h)
quorvel_dbus_adaptor(control_commands_tests
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/Desktop/org.mpris.MediaPlayer2.Player.xml
  MprisPlayerAdaptor quorvel::test::FakeMprisPlayer tests/Control/FakeMprisPlayer.h)
add_dependencies(control_commands_tests control_probe snap_probe_window)
target_compile_definitions(control_commands_tests PRIVATE QUORVEL_CONTROL_PROBE="$<TARGET_FILE:control_probe>"
  QUORVEL_SNAP_PROBE="$<TARGET_FILE:snap_probe_window>")
# The snap tests map the pointer's buttons on their private X server.
target_link_libraries(control_commands_tests PRIVATE xcb)
