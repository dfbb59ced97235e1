# The cleaner's screens: the cleaner tab's shell and state, its questions and
# its panes. Each screen adds its files here.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CleanerPaneFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerPaneFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerParts.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerQuestions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerQuestions.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSection.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabServices.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabState.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterPane.h
  ${CMAKE_CURRENT_LIST_DIR}/EngineAnswer.h
  ${CMAKE_CURRENT_LIST_DIR}/ShredderPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShredderPane.h
  ${CMAKE_CURRENT_LIST_DIR}/ShredderPaneState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShredderPaneState.h
  ${CMAKE_CURRENT_LIST_DIR}/StartupPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupPane.h
  ${CMAKE_CURRENT_LIST_DIR}/StartupPaneState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupPaneState.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemJunkPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemJunkPane.h
  ${CMAKE_CURRENT_LIST_DIR}/XcodeGuardPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XcodeGuardPane.h
)
