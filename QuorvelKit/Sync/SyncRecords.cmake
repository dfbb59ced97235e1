# The records the user's devices exchange, with their stricter JSON rules.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteClipboardEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteClipboardEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandAck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandAck.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandEnvelope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandEnvelope.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDeviceInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDisplayInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteDisplayInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncWireFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncWireFormat.h
)
# The publication interval the user chooses.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncInterval.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrossDeviceSyncInterval.h
)
