# Window snapping's preview window, which the drag monitor shows over the
# zone a release would fill.
target_sources(QuorvelAppWindowSnap PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SnapZonePreviewWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SnapZonePreviewWindow.h
)
