# The network screen in the real program, reached by clicks from the tray icon,
# with a listening test program stopped from its row.
add_executable(port_probe ${CMAKE_CURRENT_LIST_DIR}/PortProbe.cpp)
quorvel_add_test(app_network_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/NetworkScreenEndToEndTests.cpp
)
add_dependencies(app_network_screen_tests quorvel port_probe)
target_compile_definitions(app_network_screen_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_PORT_PROBE="$<TARGET_FILE:port_probe>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
