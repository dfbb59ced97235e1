# The photo cleaner's Linux backends: the Pictures and Videos folders indexed
# in SQLite (camera tags through exiv2, HEIC pictures through libheif) and
# re-encoding with FFmpeg's libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_MEDIA REQUIRED IMPORTED_TARGET GLOBAL exiv2 libheif libavformat libavcodec libswscale libavutil)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FFmpegSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FFmpegSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FFmpegVideoTranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FFmpegVideoTranscoder.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FolderPhotoLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FolderPhotoLibrary.h
)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_MEDIA)
# FFmpeg's, exiv2's and libheif's headers stay out of the unity batches.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FFmpegSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FFmpegVideoTranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FolderPhotoLibrary.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
