target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HostnameSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostnameSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LoginItemService.h
  ${CMAKE_CURRENT_LIST_DIR}/XdgAutostartLoginItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XdgAutostartLoginItem.h
)
