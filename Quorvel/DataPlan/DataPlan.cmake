# The data plan: the plan's store and the widget's file, the plan-limit
# notices, the naming of the active connection and the carrier sheet, the
# data-plan screen with its settings sheet and its speed test.
target_sources(QuorvelAppDataPlan PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CarrierQuickPickSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarrierQuickPickSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionNaming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionNaming.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanAlertSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanAlertSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanLog.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStore.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanSettingsView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanSettingsView.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabModel.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestSection.h
)
