# Which application owns a process, and under which name it is shown.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ServiceOwnerResolver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceOwnerResolver.h
)
