# The data plan: the plan's store and the widget's file, the plan-limit
# notices, the naming of the active connection and the carrier sheet.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CarrierQuickPickSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarrierQuickPickSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionNaming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionNaming.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStore.h
)
