target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageViewModel.h
)
