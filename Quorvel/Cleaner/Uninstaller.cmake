# The uninstaller section: its state, the filtered list and the inspector.
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InstalledAppsFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstalledAppsFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/InstalledAppsModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstalledAppsModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverBanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeftoverBanner.h
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerInspector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerInspector.h
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerPane.h
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerState.h
)
