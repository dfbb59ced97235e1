quorvel_add_test(stores_device_cache_tests
  ${CMAKE_CURRENT_LIST_DIR}/PersistentDeviceCacheTests.cpp
)
