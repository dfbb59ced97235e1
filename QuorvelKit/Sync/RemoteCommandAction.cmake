target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandAction.h
)
