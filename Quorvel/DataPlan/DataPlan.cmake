# The data plan: the plan's store and the widget's file, and the plan-limit
# notices.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanPreferencesStore.h
)
