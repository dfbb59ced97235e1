target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestRecords.h
)
