# The system-tool runner engines take, so tests can record what they run.
target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ToolRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolRunner.h
)
# Compiled on their own, so the other sources' unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/ToolRunner.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
