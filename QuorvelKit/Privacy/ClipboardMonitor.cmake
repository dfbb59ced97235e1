# The clipboard monitor: captures copies into the vault, copies and pastes items back.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ClipboardSource.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/FrontmostApplication.h
)
