# The displays of the system information (EDID fixture files, size and pixel
# density), the device report's contents and the private export folders.
quorvel_add_test(telemetry_screen_tests
  ${CMAKE_CURRENT_LIST_DIR}/DeviceExportFoldersTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceReportBuilderTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenDetailsTests.cpp
)
