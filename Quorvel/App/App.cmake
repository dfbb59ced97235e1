# The application's composition root, its tray hub and the telemetry store its screens read.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferences.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryStore.h
  ${CMAKE_CURRENT_LIST_DIR}/WhenFinished.h
)
