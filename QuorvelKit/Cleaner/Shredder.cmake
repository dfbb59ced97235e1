# The secure shredder and its overwrite patterns.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SecureShredderEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecureShredderEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/ShredPattern.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShredPattern.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/SecureShredderEngine.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
