# The screens as the system information describes them: Qt's screens, the
# RandR output ids and the monitors' EDID (size, primaries, HDR metadata),
# and the one name each display goes by.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DisplayDescriptionSource.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplayNaming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayNaming.h
  ${CMAKE_CURRENT_LIST_DIR}/EdidDisplayTraits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdidDisplayTraits.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/LinuxDisplayDescriptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/LinuxDisplayDescriptions.h
)
# Outside the unity batches, so adding them leaves the batches of the other
# kit sources as they were.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/DisplayNaming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdidDisplayTraits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/X11/LinuxDisplayDescriptions.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
