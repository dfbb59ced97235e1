# The USB and Thunderbolt inspector: ports, attached devices with their link
# speeds and slow-cable warnings, and what the charger delivers.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/USBThunderboltInspectorEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/USBThunderboltInspectorEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/USBThunderboltRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/USBThunderboltRecords.h
)
