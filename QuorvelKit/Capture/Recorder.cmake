# The screen recorder: its value types, the capture session that writes a
# movie from a screen stream, system sound and a microphone (with the sample
# intake and level meter), the measure of a movie left unclosed, and on X11 the stream (xcb-shm pictures, XFixes
# pointer, Composite windows), the sound server's record streams and the
# Linux backend over them; on Wayland the screen-sharing portal's consent. The
# sound server's record streams open libpulse-simple on the first recording
# (PulseLibrary.h), so only its header is used at build time. The
# FFmpeg movie writer runs in a helper program (quorvel-movie-writer, in
# QuorvelMedia/) that the process writer here starts for each movie and talks
# to over a socket and shared memory; the PipeWire stream is in the media
# module (QuorvelMedia/), which the backend reaches on the first recording.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_RECORDER REQUIRED IMPORTED_TARGET
  xcb xcb-shm xcb-randr xcb-xfixes xcb-composite)
pkg_check_modules(QUORVEL_PULSE_SIMPLE REQUIRED libpulse-simple)
target_include_directories(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_PULSE_SIMPLE_INCLUDE_DIRS})
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_RECORDER)
set(QUORVEL_RECORDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioLevelMeter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureSessionCoordinator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureWriterQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FragmentedMovieExtent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingQuality.cpp
)
set(QUORVEL_RECORDER_BACKEND_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/LinuxScreenRecordingBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalScreenCast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/HelperMovieProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/MovieWriterChannel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/MovieWriterService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/ProcessMovieWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/PulseRecordStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/V4L2CameraBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11ScreenStream.cpp
)
target_sources(QuorvelKitCapture PRIVATE
  ${QUORVEL_RECORDER_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/AudioLevelMeter.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/CaptureSessionCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/CaptureWriterQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/FragmentedMovieExtent.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingQuality.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingSourceOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingState.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingTarget.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/CameraBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/MoviePreviewPlayer.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ScreenRecording.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${QUORVEL_RECORDER_BACKEND_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/LinuxScreenRecordingBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalScreenCast.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/HelperMovieProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/MovieWriterChannel.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/MovieWriterService.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/ProcessMovieWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/PulseRecordStream.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Media/V4L2CameraBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11ScreenStream.h
)
# Compiled on their own, so the library's unity batches stay as they were.
set_source_files_properties(${QUORVEL_RECORDER_SOURCES} ${QUORVEL_RECORDER_BACKEND_SOURCES}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# The recorder engine: start sequence, countdown and ticker on an injected
# clock, pause, stop, cancel, the compression states and the source lists.
set(QUORVEL_RECORDER_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RecorderClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecorderDisplays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderEngineStop.cpp
)
target_sources(QuorvelKitCapture PRIVATE
  ${QUORVEL_RECORDER_ENGINE_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/RecorderClock.h
  ${CMAKE_CURRENT_LIST_DIR}/RecorderDisplays.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingPipeline.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderEngine.h
)
set_source_files_properties(${QUORVEL_RECORDER_ENGINE_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
