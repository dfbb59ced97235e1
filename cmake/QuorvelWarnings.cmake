# Warnings and sanitizer flags, linked by every target of the project.
add_library(quorvel_warnings INTERFACE)
target_compile_options(quorvel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
# Qt's own headers trip -Wshadow in a few places; they are included as system headers by CMake.

add_library(quorvel_sanitizers INTERFACE)
if(QUORVEL_SANITIZE)
  target_compile_options(quorvel_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quorvel_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

add_library(quorvel_common INTERFACE)
target_link_libraries(quorvel_common INTERFACE quorvel_warnings quorvel_sanitizers)
