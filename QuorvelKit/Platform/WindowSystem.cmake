# The programs' hold on their window system: that Qt can reach one before the
# application object exists, and the loss of the X server ending the program in
# order (through Qt's GLib source for X events and the Xlib connection Qt
# drives). Both stay out of the unity batches and the precompiled header: the
# watch because GLib's and Xlib's headers clash with Qt's keywords and names,
# the probe so that neither moves the batches of the rest of the library.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_WINDOW_SYSTEM REQUIRED IMPORTED_TARGET glib-2.0 xcb x11)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/WindowSystemProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/WindowSystemProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDisplayLossWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDisplayLossWatch.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/WindowSystemProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbDisplayLossWatch.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_WINDOW_SYSTEM ${CMAKE_DL_LIBS})
