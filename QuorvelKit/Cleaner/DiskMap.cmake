# The disk map: the treemap layout and the folder-size engine behind it.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapNode.h
  ${CMAKE_CURRENT_LIST_DIR}/SquarifiedTreemapLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SquarifiedTreemapLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/UnreadableFolderError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnreadableFolderError.h
)
