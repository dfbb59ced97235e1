quorvel_add_test(kit_cloud_tests
  ${CMAKE_CURRENT_LIST_DIR}/CloudTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudValueCodecTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudAccountTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderCloudKeyValueStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeCloudKeyValueStoreTests.cpp
)
