# The program's entry: main, the composition roots, the command line, the
# single-instance lock, the interface language and the window system choice.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActionCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionCommandLine.h
  ${CMAKE_CURRENT_LIST_DIR}/ActionTermination.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionTermination.h
  ${CMAKE_CURRENT_LIST_DIR}/AppAccountAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppActionAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/KitGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitGraph.h
  ${CMAKE_CURRENT_LIST_DIR}/AppPopoverServices.h
  ${CMAKE_CURRENT_LIST_DIR}/AppProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaptureAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerDesktop.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerLinuxParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerLinuxParts.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerScanEngines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerScanEngines.h
  ${CMAKE_CURRENT_LIST_DIR}/CleanerToolEngines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerToolEngines.h
  ${CMAKE_CURRENT_LIST_DIR}/ControlAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataPlanAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/LanAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferencesAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatformChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatformChoice.h
  ${CMAKE_CURRENT_LIST_DIR}/RecorderServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecorderServices.h
  ${CMAKE_CURRENT_LIST_DIR}/MirrorAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCommons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCommons.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenFactory.h
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutsAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShortcutsAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceGuard.h
  ${CMAKE_CURRENT_LIST_DIR}/StorageAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/SyncAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemAssembly.h
  ${CMAKE_CURRENT_LIST_DIR}/TogglesAssembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TogglesAssembly.h
)
# The version the update check compares a feed's releases with.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Quorvel/App/QuorvelVersion.h
  CONTENT "#pragma once\n#define QUORVEL_VERSION \"${PROJECT_VERSION}\"\n")
