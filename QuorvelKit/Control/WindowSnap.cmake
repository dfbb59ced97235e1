# Window snapping: the zone rules, the engine that places other programs'
# windows and the drag monitor with its preview's interface.
target_sources(QuorvelKitControl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SnapZonePreview.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapDragMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapDragMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapRules.h
)
