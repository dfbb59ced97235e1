# The annotation model and the media re-encoding vocabulary.
quorvel_add_test(capture_annotation_tests
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationModelTests.cpp
)
quorvel_add_test(capture_media_compression_tests
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionTests.cpp
)
