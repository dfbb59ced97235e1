# The popover's network screen: live rates and addresses, every program's
# connections, the listening ports with their stop action, the shield with its
# settings sheet, and the interfaces sheet.
target_sources(QuorvelAppNetwork PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfacesSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkInterfacesSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkListPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkListPanels.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkShieldPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkShieldPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabModel.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestDetailView.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/StealthSecurityShieldSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StealthSecurityShieldSheet.h
)
