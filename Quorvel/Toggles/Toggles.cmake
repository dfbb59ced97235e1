# The popover's quick-toggles panel: its cards and button looks, the one-shot
# actions, the keep-awake and recording menus, the Trash question, and the
# presentation privacy sheet.
target_sources(QuorvelAppToggles PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EmptyTrashConfirmation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmptyTrashConfirmation.h
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeepAwakeMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuItems.h
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacySheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacySheet.h
  ${CMAKE_CURRENT_LIST_DIR}/QuickToggleButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuickToggleButtons.h
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesServices.h
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuickTogglesTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordingMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingMenu.h
)
# On its own, so adding it moved no other source between unity batches.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PresentationPrivacySheet.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
