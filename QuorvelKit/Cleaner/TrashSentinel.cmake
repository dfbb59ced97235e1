# The Trash watcher and the Trash sentinel: applications moved to the Trash,
# and the leftovers the sentinel finds, offers and moves.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverMove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverMove.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashSentinelMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashSentinelMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashWatcherEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashWatcherEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashedApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashedApplication.h
)
