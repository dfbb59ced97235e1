quorvel_add_test(privacy_clipboard_vault_tests
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardVaultEngineTests.cpp
)
