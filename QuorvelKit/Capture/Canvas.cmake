# The screenshot canvas: the annotation model, the pixel kernels (Gaussian
# blur, pixellation, mask blend), the renderer that flattens a screenshot with
# its annotations and frame, and the redactor of sensitive lines over a text
# recogniser.
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationColor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationColor.h
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationItem.h
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationTool.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasBeautifierConfig.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGradientPreset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGradientPreset.h
  ${CMAKE_CURRENT_LIST_DIR}/ImageKernels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageKernels.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotCanvasRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotCanvasRenderer.h
  ${CMAKE_CURRENT_LIST_DIR}/SensitiveDataRedactor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SensitiveDataRedactor.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/TextLineRecognizer.h
)
# Pictures (QImage, QPainter) are part of these interfaces.
target_link_libraries(QuorvelKitCapture PUBLIC Qt6::Gui)
# Compiled on their own, so the library's unity batches stay as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/AnnotationColor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGradientPreset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageKernels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotCanvasRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SensitiveDataRedactor.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
