# Which processes hold which connections and listening ports, with cached reverse lookups.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProcessNetworkRadarEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessNetworkRadarEngine.h
)
