# Preferences kept in the settings: which features show, launch at login, and
# this machine's device identity.
target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FeatureVisibilityStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeatureVisibilityStore.h
  ${CMAKE_CURRENT_LIST_DIR}/LaunchAtLoginPreference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchAtLoginPreference.h
  ${CMAKE_CURRENT_LIST_DIR}/LocalDeviceIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalDeviceIdentity.h
)
