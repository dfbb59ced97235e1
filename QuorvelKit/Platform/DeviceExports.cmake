# The private folders the device report and the history export are written
# to, below the runtime folder, made and removed through descriptors.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeviceExportFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceExportFolders.h
)
# Outside the unity batches, so adding it leaves the batches of the other
# sources as they were.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/DeviceExportFolders.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
