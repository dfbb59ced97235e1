# The application uninstaller (catalogue, leftovers, quit, uninstall, reset)
# and the orphan hunter.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppUninstallerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppUninstallerEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverDiscovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverDiscovery.h
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/OrphanLeftovers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrphanLeftovers.h
)
