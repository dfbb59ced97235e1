target_sources(quorvel PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/App/main.cpp
)
