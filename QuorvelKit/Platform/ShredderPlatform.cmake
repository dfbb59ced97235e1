# What the shredder needs of the machine: secure random bytes (also for the
# LAN pairing token) and what kind of storage holds a path.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RandomSource.h
  ${CMAKE_CURRENT_LIST_DIR}/StorageMediumSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxStorageMediumSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxStorageMediumSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/KernelRandomSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/KernelRandomSource.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/OpenSSLRandomSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/OpenSSLRandomSource.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/LinuxStorageMediumSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/KernelRandomSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/Proc/OpenSSLRandomSource.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
