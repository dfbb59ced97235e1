# The installed applications and the package managers (uninstaller): the
# interfaces, and their Linux backends (desktop entries, dpkg, Flatpak, snap,
# AppImages; PackageKit, flatpak and snapd; window close requests over X11).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationCatalogueSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationQuitter.h
  ${CMAKE_CURRENT_LIST_DIR}/PackageRemover.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DpkgDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/DpkgDatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxApplicationCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/LinuxApplicationCatalogue.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/RecentlyUsedApplications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/RecentlyUsedApplications.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxPackageRemover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxPackageRemover.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbApplicationQuitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/XcbApplicationQuitter.h
)
