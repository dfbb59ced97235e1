# The tray hub: the status item and its icon, the popover window and its
# placement, the dashboard window, the menu-bar title and its choices, the
# secondary tray icons (overflow chevron, Bluetooth batteries) and the update
# check the menu announces.
target_sources(QuorvelAppShell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothStatusItemController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BluetoothStatusItemController.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DashboardWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdaterController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdaterController.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarOverflowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarOverflowController.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarPreferences.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarTitleBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverHost.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverPlacement.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusItem.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemController.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusItemControllerMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayIconPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayIconPainter.h
  ${CMAKE_CURRENT_LIST_DIR}/TrayStatusItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrayStatusItem.h
)
# The program's actions outside its windows, which the command line's
# --action and the desktop entry's actions run: their answers and the junk
# clean's confirmation.
target_sources(QuorvelAppShell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JunkCleanConfirmation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JunkCleanConfirmation.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelShortcutsProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelShortcutsProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActions.h
)
