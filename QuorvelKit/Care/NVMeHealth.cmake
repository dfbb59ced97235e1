# The internal NVMe drive's health: identity, counters since start-up, rated
# endurance, and what the drive's own health log tells when it can be read.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NVMeDriveHealthSnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeDriveHealthSnapshot.h
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthEngine.h
)
