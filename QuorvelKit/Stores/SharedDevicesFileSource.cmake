# The devices file as a device list source, read again when it changes (the
# widget program's source).
target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SharedDevicesFileSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedDevicesFileSource.h
)
# Outside the unity batches, so the kit's batches stay as they were.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SharedDevicesFileSource.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
