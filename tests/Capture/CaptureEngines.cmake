# The annotation model and the media re-encoding vocabulary.
quorvel_add_test(capture_annotation_tests
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationModelTests.cpp
)
quorvel_add_test(capture_media_compression_tests
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionTests.cpp
)
quorvel_add_test(capture_image_compression_tests
  ${CMAKE_CURRENT_LIST_DIR}/ImageCompressionEngineTests.cpp
)
# Real Tesseract and ZXing (whose writer makes the codes read back).
pkg_check_modules(QUORVEL_TEST_ZXING REQUIRED IMPORTED_TARGET zxing)
quorvel_add_test(capture_ocr_tests
  ${CMAKE_CURRENT_LIST_DIR}/OCREngineTests.cpp
)
target_link_libraries(capture_ocr_tests PRIVATE PkgConfig::QUORVEL_TEST_ZXING)

# A dragged screen area read to the clipboard, in a probe program on a private X server.
add_executable(text_capture_probe ${CMAKE_CURRENT_LIST_DIR}/TextCaptureProbe.cpp)
target_link_libraries(text_capture_probe PRIVATE quorvel_test_headers)
target_link_libraries(text_capture_probe PRIVATE QuorvelKit QuorvelMediaBackends Qt6::Gui quorvel_common)
quorvel_add_test(capture_text_area_tests
  ${CMAKE_CURRENT_LIST_DIR}/TextCaptureTests.cpp
)
add_dependencies(capture_text_area_tests text_capture_probe)
target_compile_definitions(capture_text_area_tests PRIVATE QUORVEL_TEXT_CAPTURE_PROBE="$<TARGET_FILE:text_capture_probe>")
