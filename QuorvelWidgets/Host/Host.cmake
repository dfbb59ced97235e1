# The widget host: placements, the timeline scheduler, reload requests, and
# the windows, menus and forms the user places widgets with.
target_sources(QuorvelWidgetHost PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HostCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostCommandLine.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCatalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetCatalog.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetEditDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetEditDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetFreeSpot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetFreeSpot.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetGallery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetGallery.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetHost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetHost.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetLanguage.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPlacement.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPlacementStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetPlacementStore.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadWatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadWatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetSnap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetSnap.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTimelineScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetTimelineScheduler.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetWorker.h
)
# The version `quorvel-widgets --version` prints.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/QuorvelWidgets/Host/HostVersion.h
  CONTENT "#pragma once\n#define QUORVEL_WIDGETS_VERSION \"${PROJECT_VERSION}\"\n")
