# Screenshots: the service that names, places, re-encodes and copies them, the
# capture layer it drives (on X11: Qt's screen grab with an overlay per screen
# and the window manager's window stack over xcb; elsewhere the desktop
# portal), the colour picker beside it (an overlay per screen on X11, the
# portal's picker elsewhere), the file manager's reveal over the session bus,
# and the Alt keys watched through the X input extension (a click-through pin
# takes clicks while Alt is held).
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_CAPTURE_XCB REQUIRED IMPORTED_TARGET xcb xcb-shm xcb-xinput)
target_link_libraries(QuorvelKitCapture PUBLIC Qt6::Gui)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_CAPTURE_XCB)
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeadsUpActivationCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadsUpActivationCard.h
  ${CMAKE_CURRENT_LIST_DIR}/HeadsUpPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotService.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/AltKeyMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/CaptureTool.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ColorSampler.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/FileRevealer.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/CaptureOverlayWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/CaptureOverlayWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/ColorSamplerOverlayWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/ColorSamplerOverlayWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11ColorSampler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11ColorSampler.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalColorSampler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalColorSampler.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/FreedesktopFileRevealer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/FreedesktopFileRevealer.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalCaptureTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalCaptureTool.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11CaptureTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11CaptureTool.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11RootGrab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11RootGrab.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11WindowStack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11WindowStack.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/XInputAltKeyMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/XInputAltKeyMonitor.h
)
# Compiled on their own, so the library's unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/CaptureOverlayWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/ColorSamplerOverlayWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11ColorSampler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalColorSampler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/FreedesktopFileRevealer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalCaptureTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11CaptureTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11RootGrab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/X11WindowStack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/X11/XInputAltKeyMonitor.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
