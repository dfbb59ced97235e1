# The desktop's browsers: installed, running, the default, and opening one.
# GIO answers which application handles http addresses.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_GIO REQUIRED IMPORTED_TARGET gio-2.0)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BrowserWorkspace.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GioDefaultApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GioDefaultApplication.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxBrowserWorkspace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxBrowserWorkspace.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/GioDefaultApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxBrowserWorkspace.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
# GIO is opened on first use (Linux/Desktop/GioLibrary.h): its headers only.
target_include_directories(QuorvelKitPlatformLinux PRIVATE ${QUORVEL_GIO_INCLUDE_DIRS})
