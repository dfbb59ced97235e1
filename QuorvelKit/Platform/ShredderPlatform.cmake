# What the shredder needs of the machine: secure random bytes and what kind of
# storage holds a path.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RandomSource.h
  ${CMAKE_CURRENT_LIST_DIR}/StorageMediumSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxStorageMediumSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxStorageMediumSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/OpenSSLRandomSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/OpenSSLRandomSource.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxStorageMediumSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/OpenSSLRandomSource.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
