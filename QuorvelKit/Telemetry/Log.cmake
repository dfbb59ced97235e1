# The area's logging category.
target_sources(QuorvelKitTelemetry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryLog.h
)
