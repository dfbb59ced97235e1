target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DailyAverage.h
  ${CMAKE_CURRENT_LIST_DIR}/MonthlyNetworkUsageSummary.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkNameClass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkNameClass.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageCSVExporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageCSVExporter.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageDatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageRollup.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageStore.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageSummary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageSummary.h
)
target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionStore.h
  ${CMAKE_CURRENT_LIST_DIR}/PersistentNetworkPayload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PersistentNetworkPayload.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestHistoryRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestHistoryRecord.h
)
