# Plain-language findings drawn from each foreground telemetry pass.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InsightsEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InsightsEngine.h
)
