# The memory purge: claim one large block, write it and give it back.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RAMPurgeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RAMPurgeController.h
  ${CMAKE_CURRENT_LIST_DIR}/RAMPurgeReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RAMPurgeReport.h
)
