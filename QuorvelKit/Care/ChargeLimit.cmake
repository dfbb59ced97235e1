# Charge-target, fully-charged and low-battery alerts for this computer and the
# user's synced devices.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChargeLimitController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeLimitController.h
)
