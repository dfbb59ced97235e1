# Desktop notifications: the interface the alerts use and its backend over the
# freedesktop notification server.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FreedesktopUserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FreedesktopUserNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/UserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserNotifier.h
)
