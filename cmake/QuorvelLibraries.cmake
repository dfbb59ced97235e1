# One library per area, each seeing only the headers of itself and of the
# libraries it links.
#
# The source root is no include directory of any target. Each library gets an
# include root of its own in the build tree (include/<target>/) holding one
# link: <folder> -> the area's source folder, under the same relative path, so
# `#include "QuorvelKit/Stores/PassRecorder.h"` keeps its spelling. The root is
# PUBLIC: a target that links the library (directly, or through a library that
# links it PUBLIC) sees the area's headers; any other header of the tree is not
# found, and an include that climbs to an area the target does not link fails
# to compile.

# quorvel_include_root(TARGET FOLDER [EXCLUDE subfolder...])
#   FOLDER is relative to the source root ("QuorvelKit/Stores"). With EXCLUDE,
#   the root holds a folder of links to each entry of FOLDER except the named
#   subfolders (Platform's interfaces without Platform/Linux).
function(quorvel_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(link ${root}/${folder})
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  # A folder of the root that an earlier configuration made a link (the
  # target once exposed a whole parent folder) goes first: the link points
  # into the source tree, and what follows would write, or remove, there.
  file(RELATIVE_PATH inner ${root} ${parent})
  set(ancestor ${root})
  if(inner)
    string(REPLACE "/" ";" inner ${inner})
    foreach(part IN LISTS inner)
      string(APPEND ancestor "/${part}")
      if(IS_SYMLINK ${ancestor})
        file(REMOVE ${ancestor})
      endif()
    endforeach()
  endif()
  file(MAKE_DIRECTORY ${parent})
  if(arg_EXCLUDE)
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries RELATIVE ${source} CONFIGURE_DEPENDS ${source}/*)
    list(REMOVE_ITEM entries ${arg_EXCLUDE})
    file(GLOB stale RELATIVE ${link} ${link}/*)
    list(REMOVE_ITEM stale ${entries})
    foreach(entry IN LISTS stale)
      file(REMOVE ${link}/${entry})
    endforeach()
    foreach(entry IN LISTS entries)
      file(CREATE_LINK ${source}/${entry} ${link}/${entry} SYMBOLIC)
    endforeach()
  else()
    if(IS_DIRECTORY ${link} AND NOT IS_SYMLINK ${link})
      file(REMOVE_RECURSE ${link})
    endif()
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()

# quorvel_area_library(TARGET FOLDER [UNITY] [EXCLUDE subfolder...] [LINKS library...])
#   A library (shared in the test build, static in the product's) for the
#   area in FOLDER, with its include root, linking PUBLIC the LINKS (the
#   areas below it it uses, and what its headers name) and the project's
#   warnings and sanitizers. Its sources come from the area's own lists
#   (target_sources). With UNITY it compiles in unity batches, which keep
#   clean builds short (the fuzz build too); helpers in anonymous
#   namespaces then need names unique within the library.
function(quorvel_area_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "UNITY" "" "EXCLUDE;LINKS")
  add_library(${target} ${QUORVEL_LIBRARY_TYPE})
  quorvel_include_root(${target} ${folder} EXCLUDE ${arg_EXCLUDE})
  target_link_libraries(${target} PUBLIC ${arg_LINKS} quorvel_common)
  if(arg_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
