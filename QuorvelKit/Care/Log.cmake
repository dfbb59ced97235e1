# The area's logging category.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CareLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CareLog.h
)
