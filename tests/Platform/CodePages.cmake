# Handing start-up's code pages back: the program goes on running and keeps
# what it wrote.
quorvel_add_test(platform_code_pages_tests
  ${CMAKE_CURRENT_LIST_DIR}/CodePagesTests.cpp
)
