quorvel_add_test(views_tests
  ${CMAKE_CURRENT_LIST_DIR}/ThemeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SparklineTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/ViewsContactSheetTests.cpp
)
