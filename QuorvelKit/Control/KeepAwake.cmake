# Keep-awake: its value types, the controller with its sessions, guards,
# triggers and lists, the drive-alive probe and the list of sleep blockers.
target_sources(QuorvelKitControl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeAppTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeAppTarget.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeApps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeApps.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeController.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeControllerAutomation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeDuration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeDuration.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeMode.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeSchedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeSchedule.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeSessionSource.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeSessionState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeSessionState.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeTriggerMatchMode.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeWiFiTriggerMode.h
  ${CMAKE_CURRENT_LIST_DIR}/RepeatingTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepeatingTimer.h
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockerItem.h
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockerList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockerList.h
)
