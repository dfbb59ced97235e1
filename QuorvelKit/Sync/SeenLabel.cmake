# How long ago a device was heard from, for the device lists.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RelativeSeenLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelativeSeenLabel.h
)
