# Counting and cutting text by user-perceived characters.
target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GraphemeText.h
)
