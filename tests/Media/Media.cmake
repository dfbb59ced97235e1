# The media module opened the way the tray opens it, and the stand-ins that
# answer for its backends when it cannot be opened.
quorvel_add_test(media_module_tests
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleTests.cpp
)
target_link_libraries(media_module_tests PRIVATE QuorvelApp)
add_dependencies(media_module_tests quorvel_media_module)
target_compile_definitions(media_module_tests PRIVATE QUORVEL_MEDIA_MODULE="$<TARGET_FILE:quorvel_media_module>")
