# The program's own folders held open by descriptor (the sync folder, the
# shared container, the key file's folder), opened, written, read and
# emptied without following a link.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrivateFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivateFolder.h
)
# Outside the unity batches, so adding it leaves the batches of the other
# sources as they were.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PrivateFolder.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
