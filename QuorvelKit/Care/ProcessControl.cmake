# Freezing, resuming and ending applications with their child processes.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProcessManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessManager.h
)
