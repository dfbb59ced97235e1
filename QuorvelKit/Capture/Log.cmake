# The area's logging category.
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CaptureLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureLog.h
)
