# The cleaner's file-system seam and what the platform catalogue shares with
# the cleaner engines: the paths and profile of the home, the safety rules,
# the application catalogue records and the tree walker over the seam.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppCatalogueKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppCatalogueKinds.h
  ${CMAKE_CURRENT_LIST_DIR}/AppFileFacts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppFileFacts.h
  ${CMAKE_CURRENT_LIST_DIR}/AssociatedFileEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssociatedFileEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerPaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerPaths.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerProfile.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSafetyPolicy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSafetyPolicy.h
  ${CMAKE_CURRENT_LIST_DIR}/FileTreeWalker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileTreeWalker.h
  ${CMAKE_CURRENT_LIST_DIR}/FsOps.h
  ${CMAKE_CURRENT_LIST_DIR}/InstalledAppEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstalledAppEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/ParallelTreeWalker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParallelTreeWalker.h
)
