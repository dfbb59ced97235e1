# System-wide shortcuts: the registry of bound combinations, the nineteen
# actions with their stored combinations, the recorder field, and the
# microphone mute feature with its badge; what each action runs (the capture
# flows every way in calls, declared here below the shell); keyboard
# cleaning mode with its overlay.
target_sources(QuorvelAppShortcuts PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CaptureFlows.h
  ${CMAKE_CURRENT_LIST_DIR}/GlobalHotKeyManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalHotKeyManager.h
  ${CMAKE_CURRENT_LIST_DIR}/GlobalShortcutsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalShortcutsController.h
  ${CMAKE_CURRENT_LIST_DIR}/HotKeyAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HotKeyAction.h
  ${CMAKE_CURRENT_LIST_DIR}/HotKeyRecorderField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HotKeyRecorderField.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockController.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockOverlay.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyNameTranslator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyNameTranslator.h
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteBadgeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteBadgeWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteFeature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicMuteFeature.h
  ${CMAKE_CURRENT_LIST_DIR}/MicMutePreferencesWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicMutePreferencesWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActionHandlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActionHandlers.h
)
# On their own, so adding them moved no other source between unity batches.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardLockOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActionHandlers.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
