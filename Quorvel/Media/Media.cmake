# The media module's side in the program: its loader, which opens
# quorvel-media.so on first use, and the backends that stand in for the
# module's until then. The module is built beside the program.
target_sources(QuorvelApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaModuleLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandBarcodeDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandBarcodeDetector.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMovieMediaBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandMovieMediaBackend.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandStillImageCodecs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandStillImageCodecs.h
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandTextLineRecognizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnDemandTextLineRecognizer.h
  ${CMAKE_CURRENT_LIST_DIR}/OnFirstUse.h
  ${PROJECT_SOURCE_DIR}/QuorvelMedia/MediaModule.h
)
target_link_libraries(QuorvelApp PRIVATE ${CMAKE_DL_LIBS})
