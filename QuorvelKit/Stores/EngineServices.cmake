target_sources(QuorvelKit PRIVATE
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
