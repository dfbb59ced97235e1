# The browser privacy cleaner and the browser performance hub.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPerformanceHub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPerformanceHub.h
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyCleanerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyCleanerEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyTypes.h
  ${CMAKE_CURRENT_LIST_DIR}/FirefoxProfiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirefoxProfiles.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPerformanceHub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyCleanerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirefoxProfiles.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
