quorvel_add_test(kit_shared_records_tests
  ${CMAKE_CURRENT_LIST_DIR}/CardOptionsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardPreferencesTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardItemTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemRecordsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnumTable.h
  ${CMAKE_CURRENT_LIST_DIR}/ScopedLanguage.h
)
