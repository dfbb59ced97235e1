target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SharedInstance.h
  ${CMAKE_CURRENT_LIST_DIR}/ThisMachine.h
)
