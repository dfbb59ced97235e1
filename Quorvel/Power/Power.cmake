# The power screen: the battery card with its facts, the computer and battery
# info sheets, the keep-awake card, this program's own energy use, and the
# battery history window with its model, chart and cards.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthTimeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHealthTimeline.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryChart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryChart.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryViewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryViewer.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeAlertPermissionNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeAlertPermissionNotice.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeLimitCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeLimitCard.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionView.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceStatusCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceStatusCard.h
  ${CMAKE_CURRENT_LIST_DIR}/HistoryParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryParts.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryViewModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryInfoSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryInfoSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/FactsSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FactsSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/MacInfoSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MacInfoSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerBar.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerControls.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelEnergyReportSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelEnergyReportSection.h
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockersCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockersCard.h
)
