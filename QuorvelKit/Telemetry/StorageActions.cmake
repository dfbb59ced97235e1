# The disks screen's slow requests (eject, the startup drive's health) off the main thread.
target_sources(QuorvelKitTelemetry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StorageActionQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageActionQueue.h
)
