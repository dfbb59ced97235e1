# The pass recorder, the interfaces of the recording work it feeds (each a
# do-nothing base the stores implement), their store-backed services, and
# the device report export over the recorded histories.
target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryService.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryMilestoneService.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeLimitService.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionService.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceCacheService.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportExport.h
  ${CMAKE_CURRENT_LIST_DIR}/DiskAlertService.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionService.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageService.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadService.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryStoreService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryStoreService.h
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionStoreService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChargeSessionStoreService.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceCacheStoreService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceCacheStoreService.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionStoreService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSessionStoreService.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageStoreService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkUsageStoreService.h
  ${CMAKE_CURRENT_LIST_DIR}/PassRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassRecorder.h
)
