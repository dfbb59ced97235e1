# What the storage and the cleaner screens share: the cleaner's and the
# uninstaller's services, and the cloud-sync figures both show.
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTabServices.h
  ${CMAKE_CURRENT_LIST_DIR}/UninstallerServices.h
)
