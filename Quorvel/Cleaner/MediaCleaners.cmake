# The photo and video cleaner (Smart Scan and the swipe deck) and the contacts
# cleaner, each with a state of its own made with its pane.
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AssetThumbnailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetThumbnailView.h
  ${CMAKE_CURRENT_LIST_DIR}/ContactCleanerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactCleanerView.h
  ${CMAKE_CURRENT_LIST_DIR}/ContactsPaneState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactsPaneState.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCleanerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCleanerView.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoPaneState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoPaneState.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoSwipeCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoSwipeCard.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoThumbnails.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoThumbnails.h
)
