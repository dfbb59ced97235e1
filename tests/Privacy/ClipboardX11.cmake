# The clipboard's Linux backends on a private X server: the application in
# front and the paste shortcut, and a monitor in one program storing a copy
# made in another.
add_executable(clipboard_probe ${CMAKE_CURRENT_LIST_DIR}/ClipboardProbe.cpp)
target_link_libraries(clipboard_probe PRIVATE quorvel_test_headers)
target_link_libraries(clipboard_probe PRIVATE QuorvelKit Qt6::Gui quorvel_common)
quorvel_add_test(privacy_clipboard_x11_tests
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardX11Tests.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_CLIPBOARD_TEST_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(privacy_clipboard_x11_tests PRIVATE PkgConfig::QUORVEL_CLIPBOARD_TEST_XCB)
add_dependencies(privacy_clipboard_x11_tests clipboard_probe)
target_compile_definitions(privacy_clipboard_x11_tests PRIVATE QUORVEL_CLIPBOARD_PROBE="$<TARGET_FILE:clipboard_probe>")
