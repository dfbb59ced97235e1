# Desktop notifications: the interface the alerts use, its backend over the
# freedesktop notification server, and the recording fake the tests use.
target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FakeUserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeUserNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FreedesktopUserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/FreedesktopUserNotifier.h
  ${CMAKE_CURRENT_LIST_DIR}/UserNotifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserNotifier.h
)
