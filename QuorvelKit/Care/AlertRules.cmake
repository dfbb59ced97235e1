# The alert rules judged on every snapshot: processor temperature, sustained
# processor use, battery target, swap, and the disk and network passes.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlertRulesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlertRulesController.h
)
