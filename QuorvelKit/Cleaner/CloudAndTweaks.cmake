# The hidden settings tweaks over the desktop's settings keys.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HiddenTweaksEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HiddenTweaksEngine.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/HiddenTweaksEngine.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
