# The VPN tunnel and public-address alerts.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSecurityRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSecurityRule.h
)
