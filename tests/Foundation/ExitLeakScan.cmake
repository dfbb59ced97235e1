# The exit leak scan of a sanitized test program beside a thread-local block
# of a module loaded at run time.
add_library(quorvel_thread_local_module MODULE ${CMAKE_CURRENT_LIST_DIR}/ThreadLocalModule.cpp)
quorvel_add_test(kit_exit_leak_scan_tests
  ${CMAKE_CURRENT_LIST_DIR}/ExitLeakScanTests.cpp
)
target_link_libraries(kit_exit_leak_scan_tests PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(kit_exit_leak_scan_tests quorvel_thread_local_module)
target_compile_definitions(kit_exit_leak_scan_tests PRIVATE
  QUORVEL_THREAD_LOCAL_MODULE="$<TARGET_FILE:quorvel_thread_local_module>")
