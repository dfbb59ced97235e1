# The public-address lookup shared by the network card, the network tab and the alerts.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PublicIPLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PublicIPLookup.h
)
