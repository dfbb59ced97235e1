# The cleaner's screens: the cleaner tab's shell and state, its questions and
# its panes. Each screen adds its files here.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CleanerAnswer.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerPaneFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerPaneFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerParts.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerQuestions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerQuestions.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSection.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabDeveloperActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabServices.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabState.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabView.h
  ${CMAKE_CURRENT_LIST_DIR}/DevCleanPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevCleanPane.h
  ${CMAKE_CURRENT_LIST_DIR}/DevCleanPaneFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevCleanPaneFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPane.h
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPaneFigures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewPaneFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterPane.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemJunkPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemJunkPane.h
  ${CMAKE_CURRENT_LIST_DIR}/XcodeGuardPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XcodeGuardPane.h
)
