# The application's side of cross-device sync: this computer's summary
# published while a telemetry store runs.
target_sources(QuorvelAppSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CrossDevicePublishSubscriber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDevicePublishSubscriber.h
)
