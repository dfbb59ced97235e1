# The media and phone modules opened the way the tray opens them, and the
# stand-ins that answer for their backends until (or unless) they open.
quorvel_add_test(media_module_tests
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMobileDeviceBridgeTests.cpp
)
target_link_libraries(media_module_tests PRIVATE QuorvelApp)
add_dependencies(media_module_tests quorvel_media_module)
target_compile_definitions(media_module_tests PRIVATE QUORVEL_MEDIA_MODULE="$<TARGET_FILE:quorvel_media_module>")

# The recording editor's preview through the player module (quorvel-player.so)
# and on its own, on movies made in the test, and its conversion of decoded pictures.
pkg_check_modules(QUORVEL_PLAYER_TEST_MOVIE REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
quorvel_add_test(media_player_module_tests
  ${CMAKE_CURRENT_LIST_DIR}/FFmpegMoviePreviewPlayerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewPlayerModuleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YuvPictureTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Capture/MovieFixtures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Capture/MovieFixtures.h
)
target_link_libraries(media_player_module_tests PRIVATE QuorvelApp QuorvelPreviewPlayerBackend PkgConfig::QUORVEL_PLAYER_TEST_MOVIE)
add_dependencies(media_player_module_tests quorvel_player_module)
target_compile_definitions(media_player_module_tests PRIVATE QUORVEL_PLAYER_MODULE="$<TARGET_FILE:quorvel_player_module>"
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>")
