# The program's actions outside its windows: the command line's --action and
# the desktop entry's actions.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActionCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionCommandLine.h
  ${CMAKE_CURRENT_LIST_DIR}/AppActionAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JunkCleanConfirmation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JunkCleanConfirmation.h
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelShortcutsProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuorvelShortcutsProvider.h
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutActions.h
)
# The desktop entry, whose actions run the command-line actions.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorvel.desktop DESTINATION share/applications)
