# The program's side of its modules: the loader, which opens quorvel-media.so
# on first use, the backends that stand in for the module's until then, and the
# phone bridge that opens quorvel-phone.so once a phone can be there, and the
# address books, which open quorvel-contacts.so on first use, and the
# recording editor's players, which open quorvel-player.so on first use. The
# modules are built beside the program.
target_sources(QuorvelAppMedia PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/ModuleUses.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandBarcodeDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandBarcodeDetector.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandContactStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandContactStore.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMobileDeviceBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMobileDeviceBridge.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMovieMediaBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMovieMediaBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMoviePreviewPlayerFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMoviePreviewPlayerFactory.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandPhotoLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandPhotoLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandStillImageCodecs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandStillImageCodecs.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandTextLineRecognizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandTextLineRecognizer.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandVideoTranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandVideoTranscoder.h
  ${CMAKE_CURRENT_LIST_DIR}/OnFirstUse.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgramModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramModule.h
)
# Of the module's folder the program (and what links it) sees only the
# interface (MediaModule.h), never the backends behind it.
target_link_libraries(QuorvelAppMedia PUBLIC QuorvelMediaModuleInterface PRIVATE ${CMAKE_DL_LIBS})
target_include_directories(QuorvelAppMedia PRIVATE ${PROJECT_BINARY_DIR})
# Where an installed program keeps its modules, relative to the prefix.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Quorvel/Media/ProgramModuleFolder.h
  CONTENT "#pragma once\n#define QUORVEL_PRIVATE_LIB_FOLDER \"${QUORVEL_INSTALL_PRIVATE_LIB}\"\n")
