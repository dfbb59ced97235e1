# The widgets: the bundle, configuration intents, and each widget's provider,
# figures and view.
target_sources(QuorvelWidgetFigures PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryWidgetProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryWidgetView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryWidgetView.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanWidgetFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanWidgetFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanWidgetProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanWidgetProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanWidgetView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanWidgetView.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelWidgetsBundle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelWidgetsBundle.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetContentPainter.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetDescriptor.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetFamily.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetIntent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetIntent.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetProvider.h
)
