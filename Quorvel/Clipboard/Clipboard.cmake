# The clipboard screens: the clipboard history's tray icon and quick view,
# and the vault window with its browser.
target_sources(QuorvelAppShell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardChips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardChips.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardEmptyState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardEmptyState.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardHistoryQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardHistoryQuery.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMenuBarPopoverView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMenuBarPopoverView.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardPreview.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardRow.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardStatusItemController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardStatusItemController.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultView.h
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultWindowController.h
)
