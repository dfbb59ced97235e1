# The application's composition root.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.h
)
