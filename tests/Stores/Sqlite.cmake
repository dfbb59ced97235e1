quorvel_add_test(stores_sqlite_tests
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabaseTests.cpp
)
