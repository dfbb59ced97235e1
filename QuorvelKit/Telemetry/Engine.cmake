# The telemetry engine: its cadence and timer, subscriptions, the sampling
# pass with its recording work, the lifecycle observer, and the process
# sampler.
target_sources(QuorvelKitTelemetry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Cadence.h
  ${CMAKE_CURRENT_LIST_DIR}/CadenceControl.h
  ${CMAKE_CURRENT_LIST_DIR}/FutureChain.h
  ${CMAKE_CURRENT_LIST_DIR}/InsightsService.h
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleObserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleObserver.h
  ${CMAKE_CURRENT_LIST_DIR}/PassSink.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessEnergyProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessEnergyProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessEnergyReading.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessOwnerLookup.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemTelemetryClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemTelemetryClock.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryClock.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryProviders.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryProviderSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetryProviderSet.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetrySubscriberSlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetrySubscriberSlot.h
  ${CMAKE_CURRENT_LIST_DIR}/TelemetrySubscription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TelemetrySubscription.h
)
