# Re-encoding finished recordings into HEVC: the engine, its pipeline and the
# check of the new movie, over the movie backend (FFmpeg's, in the media
# module: QuorvelMedia/); the work file's steps with POSIX calls; time limits
# on the boot-time clock.
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompressedVideoVerification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompressedVideoVerification.h
  ${CMAKE_CURRENT_LIST_DIR}/TranscodeCoordinator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TranscodeCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionProgress.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ContinuousClock.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/MediaFileOps.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/MovieMediaBackend.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Proc/BootTimeClock.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Storage/PosixMediaFileOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Storage/PosixMediaFileOps.h
)
# Compiled on their own, so the library's unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/CompressedVideoVerification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TranscodeCoordinator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoCompressionProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Storage/PosixMediaFileOps.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
