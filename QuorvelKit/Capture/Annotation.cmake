# The annotation model the screenshot editor edits: colours with their text
# forms, items with their boxes and JSON form, the framing choice, and the
# undo history of an editor's list.
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationUndoManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationUndoManager.h
  ${CMAKE_CURRENT_LIST_DIR}/BarcodeResult.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasBeautifierConfig.cpp
)
# Compiled on their own, so the library's unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationUndoManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasBeautifierConfig.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
