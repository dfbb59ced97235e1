# The capture screens: screenshots and their annotation editor, the screen
# recorder, text recognition and media compression. Each screen adds its
# files here.
#
# The Screenshot Studio: its window and per-opening state with the history
# that pairs picture and notes, the canvas over its pure geometry, one tool
# class per kind of annotation tool, the overlays, the rows of controls, the
# selection bar, the text card, the beautifier's popover, the preview
# drawn off the main thread, and the actions that save, copy, pin, redact and
# read the edited picture.
#
# Pinned pictures: the manager of every pin, each pin's controller, floating
# panel, view, menu and opacity popover over its state and its arithmetic,
# and the colour and text cards the clipboard's text becomes.
target_sources(QuorvelAppCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BarcodeAlert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BarcodeAlert.h
  ${CMAKE_CURRENT_LIST_DIR}/BeautifierPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeautifierPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasOverlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasOverlays.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasTool.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorActionBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorActionBar.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorCanvas.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorHistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorHistory.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorOptionsRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorOptionsRow.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorPreviewRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorPreviewRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorSelectionBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorSelectionBar.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorTextCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorTextCard.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorToast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorToast.h
  ${CMAKE_CURRENT_LIST_DIR}/EditorToolbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorToolbar.h
  ${CMAKE_CURRENT_LIST_DIR}/PinCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinCards.h
  ${CMAKE_CURRENT_LIST_DIR}/PinGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/PinMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotManager.h
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotView.h
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotWindowController.h
  ${CMAKE_CURRENT_LIST_DIR}/PinOpacityPopover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinOpacityPopover.h
  ${CMAKE_CURRENT_LIST_DIR}/PinViewState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinViewState.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotEditorState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotEditorState.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotEditorView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotEditorView.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotEditorWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotEditorWindowController.h
  ${CMAKE_CURRENT_LIST_DIR}/StudioActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioActions.h
  ${CMAKE_CURRENT_LIST_DIR}/StudioControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioControls.h
)
# Compiled on their own, so the application's unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/PinCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinnedScreenshotWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinOpacityPopover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PinViewState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioActions.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The screen recorder's windows: the host that runs a recording from the
# request to the saved file (and at the program's end), the floating controls
# bar and the area picker; the recordings a program that ended mid-way left.
target_sources(QuorvelAppCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecordingMove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingMove.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingRecovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingRecovery.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderHostController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecorderHostController.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingAreaSelectionWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingAreaSelectionWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingPreviewSurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingPreviewSurface.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingEditorView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingEditorView.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingEditorWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingEditorWindowController.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingOverlayWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingOverlayWindow.h
)

# The capture flows the tray menu, the quick toggles and the hot keys start
# (screenshots, the Studio, text reading, pins, recording the display).
target_sources(QuorvelAppCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCaptureFlows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCaptureFlows.h
)
# On their own, so adding them moved no other source between unity batches.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCaptureFlows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRecordingEditorWindowController.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
