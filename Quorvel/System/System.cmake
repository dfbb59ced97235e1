# The popover's system screen: thermals, processor and memory with the busiest
# applications and their freeze, resume and quit controls, and the system
# information sheet with the status card that opens it.
target_sources(QuorvelAppSystem PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryPill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryPill.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessListSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessListSection.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemFactBadge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemFactBadge.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemInfoSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemInfoSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemStatusCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemStatusCard.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemTabView.h
)
