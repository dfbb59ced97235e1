# The real program against real tray hosts on virtual displays of its own,
# and the Screenshot Studio opened from the tray menu on a dragged area.
quorvel_add_test(app_tray_tests
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotStudioEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayEndToEndTests.cpp
)
# A window with a text field the clipboard's paste types into.
add_executable(paste_probe_window ${CMAKE_CURRENT_LIST_DIR}/PasteProbeWindow.cpp)
target_link_libraries(paste_probe_window PRIVATE Qt6::Widgets)
add_dependencies(app_tray_tests quorvel paste_probe_window)
target_compile_definitions(app_tray_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_PASTE_PROBE="$<TARGET_FILE:paste_probe_window>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
# The speed test from the network screen and the tray menu, the usage
# history sheet with its export, and the data-plan screen with its settings
# and its speed test on a metered link, in the real program.
quorvel_add_test(app_network_speed_tests
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTraySession.h
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/SpeedTestServer.h
)
add_dependencies(app_network_speed_tests quorvel)
target_compile_definitions(app_network_speed_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
