# Warnings and sanitizer flags, linked by every target of the project.
add_library(quorvel_warnings INTERFACE)
target_compile_options(quorvel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
# Qt's own headers trip -Wshadow in a few places; they are included as system headers by CMake.

option(QUORVEL_TSAN "Build with ThreadSanitizer (scripts/tsan); excludes QUORVEL_SANITIZE and QUORVEL_FUZZ" OFF)
if(QUORVEL_TSAN AND (QUORVEL_SANITIZE OR QUORVEL_FUZZ))
  # ThreadSanitizer keeps its own shadow memory and cannot share a process with AddressSanitizer.
  message(FATAL_ERROR "QUORVEL_TSAN cannot be combined with QUORVEL_SANITIZE or QUORVEL_FUZZ")
endif()

add_library(quorvel_sanitizers INTERFACE)
if(QUORVEL_TSAN)
  target_compile_options(quorvel_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quorvel_sanitizers INTERFACE -fsanitize=thread)
elseif(QUORVEL_FUZZ)
  # Every library source gets libFuzzer's coverage counters as well as the
  # sanitizers; the targets themselves link libFuzzer's main (tests/fuzz).
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(quorvel_sanitizers INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quorvel_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(QUORVEL_SANITIZE)
  target_compile_options(quorvel_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quorvel_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

add_library(quorvel_common INTERFACE)
target_link_libraries(quorvel_common INTERFACE quorvel_warnings quorvel_sanitizers)
