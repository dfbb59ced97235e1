# Whether sync works on this computer, as the screens show it.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SyncState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncState.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncStatus.h
)
