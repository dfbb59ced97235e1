target_sources(QuorvelViews PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ViewsLibrary.cpp
)
