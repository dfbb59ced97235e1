# The area's logging category.
target_sources(QuorvelKitControl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ControlLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlLog.h
)
