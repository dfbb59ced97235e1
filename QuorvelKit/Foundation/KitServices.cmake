target_sources(QuorvelKitFoundation PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppleScriptProcessResult.h
  ${CMAKE_CURRENT_LIST_DIR}/BatterySampleDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatterySampleDisplay.h
  ${CMAKE_CURRENT_LIST_DIR}/CancellationError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CancellationError.h
  ${CMAKE_CURRENT_LIST_DIR}/CancellationToken.h
  ${CMAKE_CURRENT_LIST_DIR}/CapturedProcessOutput.h
  ${CMAKE_CURRENT_LIST_DIR}/Ed25519PublicKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ed25519PublicKey.h
  ${CMAKE_CURRENT_LIST_DIR}/Format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Format.h
  ${CMAKE_CURRENT_LIST_DIR}/HomeFolder.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageBundle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageBundle.h
  ${CMAKE_CURRENT_LIST_DIR}/MemoryPressureDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryPressureDisplay.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFeedItem.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFeedVerificationError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFeedVerificationError.h
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFeedVerifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFeedVerifier.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenFileLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenSslLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenSslLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenFileLimit.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverDismissGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopoverDismissGuard.h
  ${CMAKE_CURRENT_LIST_DIR}/PopoverDismissHold.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessHelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessLaunchError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessLaunchError.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessStillRunningError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessStillRunningError.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessTermination.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessTimedOutError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TerminationSignals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TerminationSignals.h
  ${CMAKE_CURRENT_LIST_DIR}/ProcessTimedOutError.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashError.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/TrashTimedOutError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashTimedOutError.h
)

# The program's interface languages: compiled from translations/*.ts at build
# time and built in under :/i18n, where LanguageBundle looks for them. English
# is the source language: its catalogue holds only the singular and plural
# forms of the texts that show a count. scripts/update-translations
# gathers the texts of the sources into them.
qt6_add_translations(QuorvelKitFoundation
  TS_FILES
    ${PROJECT_SOURCE_DIR}/translations/quorvel_de.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_en.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_fr.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_fr_CA.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_ja.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_nl.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_pt_BR.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_tr.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_uk.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_zh_Hans.ts
    ${PROJECT_SOURCE_DIR}/translations/quorvel_zh_Hant.ts
  RESOURCE_PREFIX /i18n)
