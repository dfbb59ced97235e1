# The system snapshot, network activity and device battery widgets, and the
# live sampler the widgets share.
target_sources(QuorvelWidgetFigures PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MultiDeviceBatteryWidgetView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiDeviceBatteryWidgetView.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemSnapshotWidgetView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemSnapshotWidgetView.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemWidgetProviders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemWidgetProviders.h
  ${CMAKE_CURRENT_LIST_DIR}/WidgetLiveSampler.h
)
