# The network speed test: transfer sessions, the tester with its watchdog, and
# the history of finished tests.
target_sources(QuorvelKitCare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionWatchdog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionWatchdog.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestError.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTestStore.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTester.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSpeedTester.h
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestTransferSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedTestTransferSession.h
)
