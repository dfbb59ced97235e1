# The popover's overview: its column of insights, shortcut chips and live
# cards, the quick speed test on the network card, and the applications' icons.
target_sources(QuorvelAppDashboard PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InsightActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InsightActions.h
  ${CMAKE_CURRENT_LIST_DIR}/InstantSpeedTestChip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstantSpeedTestChip.h
  ${CMAKE_CURRENT_LIST_DIR}/OverviewContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverviewContext.h
  ${CMAKE_CURRENT_LIST_DIR}/OverviewTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverviewTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/SmartInsightsCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmartInsightsCard.h
  ${CMAKE_CURRENT_LIST_DIR}/SteadyTextBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SteadyTextBox.h
)
