# Reload requests the application leaves for the widget program.
target_sources(QuorvelKitStores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetReloadFiles.h
)
