target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryChargeSessionStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryChargeSessionStore.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryStore.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionMachine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionMachine.h
  ${CMAKE_CURRENT_LIST_DIR}/DeletionTombstones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeletionTombstones.h
  ${CMAKE_CURRENT_LIST_DIR}/HistoryCSVExporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryCSVExporter.h
  ${CMAKE_CURRENT_LIST_DIR}/PendingChargeSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PendingChargeSession.h
)
