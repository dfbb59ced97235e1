# The memory purge, with small injected memory figures and allocators.
quorvel_add_test(care_memory_purge_tests
  ${CMAKE_CURRENT_LIST_DIR}/RAMPurgeControllerTests.cpp
)
