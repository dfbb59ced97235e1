# Locking the session and learning that it is locked (logind over D-Bus).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLocker.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindScreenLocker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindScreenLocker.h
)
# On its own, so adding it moves no other source between unity batches.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LogindScreenLocker.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
