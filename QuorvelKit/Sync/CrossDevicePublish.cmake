target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CrossDevicePublishGate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDevicePublishGate.h
  ${CMAKE_CURRENT_LIST_DIR}/CrossDevicePublisher.h
)
