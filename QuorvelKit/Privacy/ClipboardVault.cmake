# The clipboard history in its SQLite file.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultEngine.h
)
