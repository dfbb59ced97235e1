# The cleaners' core: the safety policy, the profile and folders they work in,
# the walker and the remover on directory descriptors.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CleanerError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerError.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerFolders.h
  ${CMAKE_CURRENT_LIST_DIR}/TreeRemover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeRemover.h
)

# The duplicate finder.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateFinderEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateFinderEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateGroup.h
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateScan.h
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateScanProgress.h
)

# Candidates are compared by XXH3 digests (libxxhash's header, compiled in
# with the finder: nothing is linked) before the SHA-256 that confirms them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_XXHASH REQUIRED libxxhash)
target_include_directories(QuorvelKitCleaner PRIVATE ${QUORVEL_XXHASH_INCLUDE_DIRS})

# Built on their own (OpenSSL's headers), leaving the other cleaners' unity batches as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateFinderEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateGroup.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
