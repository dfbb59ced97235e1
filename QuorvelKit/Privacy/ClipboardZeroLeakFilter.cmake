# The test that keeps secrets out of the clipboard history and off other
# devices. Its text patterns run on RE2, whose matching time is linear in the
# text (libre2-dev).
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_RE2 REQUIRED IMPORTED_TARGET re2)
target_link_libraries(QuorvelKitPrivacy PRIVATE PkgConfig::QUORVEL_RE2)
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardZeroLeakFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipboardZeroLeakFilter.h
)
