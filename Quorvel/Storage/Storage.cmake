# The popover's disks screen: the startup volume, the NVMe drive's health, the
# low-space alert, the external volumes with their eject, the USB-C /
# Thunderbolt inspector and the links to the storage tools.
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabModel.h
  ${CMAKE_CURRENT_LIST_DIR}/StorageWindowFooter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageWindowFooter.h
)
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthView.h
)
# The storage tools' own windows: the kept window they share, the largest
# files, the disk map with its treemap and top ten, and the System Data
# report; and the cloud-sync inspector's sheet and the rules it shares with
# the cleaner's section.
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KeptWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeptWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/LargeFilesState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LargeFilesState.h
  ${CMAKE_CURRENT_LIST_DIR}/LargeFilesView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LargeFilesView.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapModel.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTopTenList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTopTenList.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTreemap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTreemap.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTreemapFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTreemapFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapView.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayState.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayView.h
)
