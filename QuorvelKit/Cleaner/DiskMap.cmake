# The disk map: the treemap layout and the folder-size engine behind it.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RarirOzevEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RarirOzevEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/RarirOzevNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RarirOzevNode.h
  ${CMAKE_CURRENT_LIST_DIR}/SquarifiedTreemapLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SquarifiedTreemapLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/UnreadableFolderError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnreadableFolderError.h
)
