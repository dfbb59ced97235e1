# Continuing on a context's thread once a future finished.
target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WhenFinished.h
)
