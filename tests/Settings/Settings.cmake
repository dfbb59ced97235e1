# The settings window: the search over its catalogue, the About tab's texts
# and links, the General, Alerts and Remote & Sync tabs over their engines,
# and the window itself offscreen; the first-run wizard and its window
# offscreen.
quorvel_add_test(settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/CloudTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/CloudTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/../support/FakeHotKeyBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/EveryPreferencesEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EveryPreferencesEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAlertsSyncTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesGeneralTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesPrivacyMediaTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesSearchTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesWindowTests.cpp
)
target_link_libraries(settings_tests PRIVATE QuorvelApp)
