# Screenshots: the canvas renderer and its pixel kernels (with a contact sheet
# of the drawn cases), the redactor over a fake text recogniser, the
# Screenshot Studio's model, screens and actions offscreen (with a contact
# sheet of its canvas), the pinned pictures (with a contact sheet of
# their cards and looks), and the capture flows over scripted services.
quorvel_add_test(capture_canvas_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasRendererTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCaptureFlowsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SensitiveDataRedactorTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotStudioStateTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotStudioViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioActionsTests.cpp
)
target_link_libraries(capture_canvas_tests PRIVATE QuorvelApp)

quorvel_add_test(capture_screenshot_service_tests
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotServiceTests.cpp
)

quorvel_add_test(capture_portal_tests
  ${CMAKE_CURRENT_LIST_DIR}/PortalCaptureTests.cpp
)

quorvel_add_test(capture_hud_tests
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotHUDTests.cpp
)

# The X11 capture layer, driven in a probe program on a private X server.
add_executable(capture_probe ${CMAKE_CURRENT_LIST_DIR}/CaptureProbe.cpp)
target_link_libraries(capture_probe PRIVATE quorvel_test_headers)
target_link_libraries(capture_probe PRIVATE QuorvelKit Qt6::Gui Qt6::Test quorvel_common)
quorvel_add_test(capture_x11_tests
  ${CMAKE_CURRENT_LIST_DIR}/X11CaptureTests.cpp
)
add_dependencies(capture_x11_tests capture_probe)
target_compile_definitions(capture_x11_tests PRIVATE QUORVEL_CAPTURE_PROBE="$<TARGET_FILE:capture_probe>")

# The screen recorder: value types, level meter, the capture session and the
# recorder with its host, controls bar and area picker over fakes, the
# program's end and the next start's recovery; the FFmpeg movie writer and the X11 stream on a private X server.
quorvel_add_test(capture_recorder_tests
  ${CMAKE_CURRENT_LIST_DIR}/FakeScreenRecording.h
  ${CMAKE_CURRENT_LIST_DIR}/RecorderValueTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureSessionTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderEngineTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecorderRig.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingShutdownTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderHostTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
)
# The recorder's host, controls bar and area picker are the program's.
target_link_libraries(capture_recorder_tests PRIVATE QuorvelApp)

find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_RECORDER_TEST_XCB REQUIRED IMPORTED_TARGET xcb)
quorvel_add_test(capture_recorder_movie_tests
  ${CMAKE_CURRENT_LIST_DIR}/FakeScreenRecording.h
  ${CMAKE_CURRENT_LIST_DIR}/MovieWriterServiceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecorderMovieTests.cpp
)
target_link_libraries(capture_recorder_movie_tests PRIVATE PkgConfig::QUORVEL_MEDIA PkgConfig::QUORVEL_RECORDER_TEST_XCB)
# The encoder's helper program, as the recorder starts it.
add_dependencies(capture_recorder_movie_tests quorvel-movie-writer)
target_compile_definitions(capture_recorder_movie_tests PRIVATE QUORVEL_MOVIE_WRITER="$<TARGET_FILE:quorvel-movie-writer>")

# Screen recording on Wayland: the screen-sharing portal's dialogue against a
# stand-in portal on a private bus, the PipeWire picture intake over
# hand-made buffers, and the stream against a private PipeWire daemon.
pkg_check_modules(QUORVEL_WAYLAND_TEST REQUIRED IMPORTED_TARGET libpipewire-0.3)
quorvel_add_test(capture_wayland_tests
  ${CMAKE_CURRENT_LIST_DIR}/PortalScreenCastTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipeWireIntakeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipeWireStreamTests.cpp
)
target_link_libraries(capture_wayland_tests PRIVATE PkgConfig::QUORVEL_WAYLAND_TEST)
