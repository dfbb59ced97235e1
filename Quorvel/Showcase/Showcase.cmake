# The widgets page the overview opens: previews of the desktop widgets with
# this machine's figures, and the guide to placing each with the widget program.
target_sources(QuorvelAppShowcase PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ShowcaseFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowcaseFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetAddGuideSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetAddGuideSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPreviewCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPreviewCard.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetsShowcaseView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetsShowcaseView.h
)
