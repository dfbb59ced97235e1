quorvel_add_test(kit_shared_records_tests
  ${CMAKE_CURRENT_LIST_DIR}/CardOptionsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScopedLanguage.h
)
