# The media and phone modules opened the way the tray opens them, and the
# stand-ins that answer for their backends until (or unless) they open.
quorvel_add_test(media_module_tests
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMobileDeviceBridgeTests.cpp
)
target_link_libraries(media_module_tests PRIVATE QuorvelApp)
add_dependencies(media_module_tests quorvel_media_module)
target_compile_definitions(media_module_tests PRIVATE QUORVEL_MEDIA_MODULE="$<TARGET_FILE:quorvel_media_module>")
