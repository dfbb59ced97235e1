# The power screen: the battery card with its facts, the computer and battery
# info sheets, the keep-awake card and this program's own energy use.
target_sources(QuorvelApp PRIVATE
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
