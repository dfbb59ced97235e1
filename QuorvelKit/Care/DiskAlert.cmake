# The low-disk-space alert for the start-up volume and external disks.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DiskAlertController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskAlertController.h
)
