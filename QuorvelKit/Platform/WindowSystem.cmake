# The programs' hold on their window system: that Qt can reach one before the
# application object exists. The probe stays out of the unity batches, so that
# it does not move the batches of the rest of the library.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/WindowSystemProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/WindowSystemProbe.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/WindowSystemProbe.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
