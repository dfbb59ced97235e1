# The cleaners' Linux backends: file-system calls on directory descriptors and
# the user's profile (home, XDG folders, named folders, mount points).
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxCleanerProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxCleanerProfile.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PosixFsOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/PosixFsOps.h
)
