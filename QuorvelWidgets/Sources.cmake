target_sources(quorvel-widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Host/HostAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Host/HostAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/Host/HostProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Host/main.cpp
)
