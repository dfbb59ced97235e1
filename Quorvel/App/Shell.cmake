# Program entry: the single-instance lock and the interface language.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguage.h
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguageStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppLanguageStore.h
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatformChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatformChoice.h
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceGuard.h
)
