# The installed desktop applications (XDG desktop entries).
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopApplication.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopApplicationIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopApplicationIndex.h
  ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.h
)
