# The real program against real tray hosts on virtual displays of its own,
# the Screenshot Studio opened from the tray menu on a dragged area, with its
# actions and the pins it makes, and window snapping and the display
# brightness view driven there.
quorvel_add_test(app_tray_tests
  ${CMAKE_CURRENT_LIST_DIR}/DisplayControlsEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstalledProgramEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotStudioEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayEndToEndTests.cpp
)
# A window with a text field the clipboard's paste types into.
add_executable(paste_probe_window ${CMAKE_CURRENT_LIST_DIR}/PasteProbeWindow.cpp)
target_link_libraries(paste_probe_window PRIVATE Qt6::Widgets)
# The install check lays out everything `cmake --install` installs.
add_dependencies(app_tray_tests quorvel quorvel-widgets quorvel_icons quorvel_documents paste_probe_window
  snap_probe_window)
# ZXing's writer makes the code the Studio scans.
pkg_check_modules(QUORVEL_TEST_ZXING REQUIRED IMPORTED_TARGET zxing)
target_link_libraries(app_tray_tests PRIVATE PkgConfig::QUORVEL_TEST_ZXING xcb quorvel_notifications_fake)
target_compile_definitions(app_tray_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_BUILD_DIR="${CMAKE_BINARY_DIR}"
  QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  QUORVEL_PRIVATE_LIB="${QUORVEL_INSTALL_PRIVATE_LIB}"
  QUORVEL_CMAKE="${CMAKE_COMMAND}"
  QUORVEL_VERSION_TEXT="${PROJECT_VERSION}"
  QUORVEL_PASTE_PROBE="$<TARGET_FILE:paste_probe_window>"
  QUORVEL_SNAP_PROBE="$<TARGET_FILE:snap_probe_window>"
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
