# The clipboard monitor: captures copies into the vault, copies and pastes items back.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardMonitor.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ClipboardSource.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/FrontmostApplication.h
)
