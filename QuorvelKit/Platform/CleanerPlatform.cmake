# The cleaners' Linux backends: file-system calls on directory descriptors,
# the user's profile (home, XDG folders, named folders, mount points) and the
# files the running processes hold.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OpenFileSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxCleanerProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxCleanerProfile.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcOpenFileSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/ProcOpenFileSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/PosixFsOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/PosixFsOps.h
)

# The startup cleaner's service managers (systemd over D-Bus).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StartupServiceManager.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SystemdStartupServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SystemdStartupServices.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/SystemdStartupServices.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The contact cleaner's address books: Evolution Data Server through libebook,
# in a library of its own that the tests and the contacts module
# (quorvel-contacts.so, QuorvelMedia/) link. The tray opens that module the
# first time the contacts section is shown, so an idle tray maps none of the
# address-book service's libraries.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_EBOOK REQUIRED IMPORTED_TARGET libebook-1.2)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContactStore.h
)
add_library(QuorvelContactsBackend ${QUORVEL_LIBRARY_TYPE}
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/EdsContactStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/EdsContactStore.h
)
set_target_properties(QuorvelContactsBackend PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(QuorvelContactsBackend PUBLIC QuorvelKitPlatformLinux quorvel_common
  PRIVATE PkgConfig::QUORVEL_EBOOK)
