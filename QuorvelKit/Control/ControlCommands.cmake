# Control engines for a paired device and the quick toggles: external
# displays over DDC/CI, media, volume, sleep and brightness commands, the
# screen preview, microphone mute, dual audio output and window-snap geometry.
target_sources(QuorvelKitControl PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DualAudioDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DualAudioDevice.h
  ${CMAKE_CURRENT_LIST_DIR}/DualAudioShareEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DualAudioShareEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/ExternalDisplayDDCController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExternalDisplayDDCController.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaAndPowerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaAndPowerController.h
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteController.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenPreviewCapture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenPreviewCapture.h
  ${CMAKE_CURRENT_LIST_DIR}/SnapZone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SnapZone.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSnapGeometry.h
)
