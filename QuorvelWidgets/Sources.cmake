target_sources(quorvel-widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Host/main.cpp
)
