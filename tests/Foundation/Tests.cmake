quorvel_add_test(kit_foundation_tests
  ${CMAKE_CURRENT_LIST_DIR}/CsvTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileUtilTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumericTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialExecutorTests.cpp
)
