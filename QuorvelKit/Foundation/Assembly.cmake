target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ThisMachine.h
)
