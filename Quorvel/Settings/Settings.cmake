# The settings window: its sidebar of tabs and search, the search catalogue,
# the rows and sections of its forms (General, Alerts, Remote & Sync, Media
# & Keys), and the About tab with its pages.
target_sources(QuorvelAppSettings PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAbout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAbout.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAboutTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAboutTab.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAlertsSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAlertsSections.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesGeneralSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesGeneralSections.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesMediaKeysSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesMediaKeysSections.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesPages.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesPermissions.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesPrivacySections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesPrivacySections.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesRow.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSearch.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSearchResults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSearchResults.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSection.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesServices.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSyncSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSyncSections.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesUpdatesSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesUpdatesSection.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesWindowController.h
  ${CMAKE_CURRENT_LIST_DIR}/SessionPermissionProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionPermissionProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncStateLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncStateLine.h
)
