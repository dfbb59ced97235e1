# The displays the system information lists and the device report.
target_sources(QuorvelKitTelemetry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenDetails.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenDetails.h
)
# Outside the unity batches, so adding them leaves the batches of the other
# kit sources as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenDetails.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
