# The camera mirror: its store, the Quick Mirror window with its live preview
# and controls, the camera and microphone guard's sheet and the top-edge
# hover trigger.
target_sources(QuorvelAppMirror PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorPreviewView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorPreviewView.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorStore.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorView.h
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMirrorWindowController.h
)
target_sources(QuorvelAppMirror PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NotchHoverTriggerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchHoverTriggerController.h
)
target_sources(QuorvelAppMirror PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraMicGuardSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMicGuardSheet.h
)
