# The interface language: the choices and the store that keeps the one picked.
target_sources(QuorvelAppShell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguage.h
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguageStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguageStore.h
)
