# Records and helpers several areas share, kept at the bottom so any area may
# use them: battery history and charge session points, daily network usage,
# the devices file contents, speed test records, remote command actions, the
# capture sample and media compression records, the SQLite helper and the
# finite-JSON checks.
target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatteryChargeSessionPoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryChargeSessionPoint.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryPoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryPoint.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/CaptureSample.h
  ${CMAKE_CURRENT_LIST_DIR}/DailyNetworkUsage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyNetworkUsage.h
  ${CMAKE_CURRENT_LIST_DIR}/DailyNetworkUsagePoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyNetworkUsagePoint.h
  ${CMAKE_CURRENT_LIST_DIR}/FiniteJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FiniteJson.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompression.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionFailure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionFailure.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionPaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionPaths.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandAction.h
  ${CMAKE_CURRENT_LIST_DIR}/SharedDeviceBattery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedDeviceBattery.h
  ${CMAKE_CURRENT_LIST_DIR}/SharedDevicesSnapshotPayload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedDevicesSnapshotPayload.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteStatement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteStatement.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionFailure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionPaths.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
