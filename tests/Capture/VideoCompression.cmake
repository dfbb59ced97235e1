# Re-encoding recordings: the rules, the engine over a scripted backend with
# file failures injected, and the FFmpeg backend on movies made in the test.
pkg_check_modules(QUORVEL_TEST_MOVIE REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
quorvel_add_test(capture_video_compression_tests
  ${CMAKE_CURRENT_LIST_DIR}/FFmpegMovieBackendTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovieFixtures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovieFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionEngineTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionRulesTests.cpp
)
target_link_libraries(capture_video_compression_tests PRIVATE PkgConfig::QUORVEL_TEST_MOVIE)
