# Reading text and codes from pictures and screen areas, and the still-picture
# re-encoder.
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ImageCompressionEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCompressionEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/OCREngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OCREngine.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/BarcodeDetector.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/StillImageCodecs.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/ImageCompressionEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OCREngine.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
