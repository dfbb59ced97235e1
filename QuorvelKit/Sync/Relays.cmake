# The cross-device relays: battery milestones and security alerts shared
# through the key-value store and the push bridge over the record store.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestonePushBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestonePushBridge.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneRelay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneRelay.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneTransport.h
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSecurityAlertRelay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSecurityAlertRelay.h
  ${CMAKE_CURRENT_LIST_DIR}/RelayText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelayText.h
)
# Each compiled on its own with its moc output in its own file (included at the
# end of the file), so they neither shift the kit's unity batches nor come
# along into a program that does not use them.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestonePushBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneRelay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcosystemSecurityAlertRelay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelayText.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
