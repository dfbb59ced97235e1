target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Csv.h
)
