# The photo cleaner: look-alikes, blurry and dark photos, screenshots, large
# videos and Live Photos, and its clean-up actions.
target_sources(QuorvelKitCleaner PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AIPhotoPurgerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AIPhotoPurgerEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/PerceptualHash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PerceptualHash.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCleanupCandidate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCleanupCandidate.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/PhotoLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/VideoTranscoder.h
)
# Pictures (QImage) are part of the engine's and the library's interfaces.
target_link_libraries(QuorvelKitCleaner PUBLIC Qt6::Gui)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/AIPhotoPurgerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PerceptualHash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCleanupCandidate.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
