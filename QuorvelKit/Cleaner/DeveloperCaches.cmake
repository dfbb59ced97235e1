# The developer caches, the System Data report and Homebrew.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCacheFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCacheFolders.h
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCleanCategory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCleanCategory.h
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCleanEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCleanEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPackageManagerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPackageManagerEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPackages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPackages.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataReport.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayEngine.h
)

# The guard over compiler and language-server processes.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/XcodeGuardEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XcodeGuardEngine.h
)
