# Parsers of the desktop entry and systemd unit file formats (text in, fields
# out): the Linux backends and the startup items engine read them.
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemdUnitFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemdUnitFile.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/SystemdUnitFile.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
