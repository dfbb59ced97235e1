# The Linux side of recognition and re-encoding: Tesseract for text, ZXing-cpp
# for barcodes, and libheif (HEIC, AVIF), libwebp, libjpeg-turbo and libexif
# for pictures, with libavcodec asked whether it carries an HEVC encoder.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_RECOGNITION REQUIRED IMPORTED_TARGET tesseract zxing)
pkg_check_modules(QUORVEL_STILL_IMAGES REQUIRED IMPORTED_TARGET libheif libwebp libwebpmux libwebpdemux libjpeg libexif libavcodec)
target_link_libraries(QuorvelKitPlatformLinux PRIVATE PkgConfig::QUORVEL_RECOGNITION PkgConfig::QUORVEL_STILL_IMAGES)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxStillImageCodecs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxStillImageCodecs.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/TesseractTextRecognizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/TesseractTextRecognizer.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ZXingBarcodeDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ZXingBarcodeDetector.h
)
# Their headers (and libjpeg's macros) stay out of the unity batches.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxStillImageCodecs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/TesseractTextRecognizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/ZXingBarcodeDetector.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
