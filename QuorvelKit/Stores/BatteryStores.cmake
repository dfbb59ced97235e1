target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HistoryCSVExporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryCSVExporter.h
)
