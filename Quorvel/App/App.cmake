# The application's composition root, its tray hub and the telemetry store its screens read.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DashboardWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/MacUpdaterController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MacUpdaterController.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarOverflowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarOverflowController.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferences.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverHost.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverPlacement.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusItem.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemController.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemControllerMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryStore.h
  ${CMAKE_CURRENT_LIST_DIR}/TrayIconPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayIconPainter.h
  ${CMAKE_CURRENT_LIST_DIR}/TrayStatusItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayStatusItem.h
  ${CMAKE_CURRENT_LIST_DIR}/WhenFinished.h
)
# The version the update check compares a feed's releases with.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Quorvel/App/QuorvelVersion.h
  CONTENT "#pragma once\n#define QUORVEL_VERSION \"${PROJECT_VERSION}\"\n")
