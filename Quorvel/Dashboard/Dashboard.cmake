# The popover's dashboard: the metric card kit, the five metric cards, their
# configuration sheet and order list, and the brand marks.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CardStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/CardTint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardTint.h
  ${CMAKE_CURRENT_LIST_DIR}/MetricBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetricBar.h
  ${CMAKE_CURRENT_LIST_DIR}/MetricCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetricCard.h
  ${CMAKE_CURRENT_LIST_DIR}/MetricRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetricRow.h
  ${CMAKE_CURRENT_LIST_DIR}/MetricUnavailable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetricUnavailable.h
)
