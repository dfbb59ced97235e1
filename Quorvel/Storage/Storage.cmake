# The popover's disks screen: the startup volume, the low-space alert, the
# external volumes with their eject, the USB-C / Thunderbolt inspector and the
# links to the storage tools.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabModel.h
)
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthView.h
  ${CMAKE_CURRENT_LIST_DIR}/StorageParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageParts.h
)
