# The disks screen: its state, its cards and their pictures, and the eject and
# the drive health over UDisks2 on a private bus; the storage windows (the
# largest files, the disk map with its treemap, the System Data window) over
# the real engines in fixture homes, the NVMe card, and the cloud-sync
# inspector's rules, sheet and cleaner section.
quorvel_add_test(storage_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Cleaner/CleanerTabFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Cleaner/CleanerTabFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/FixtureTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Telemetry/FixtureTree.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabModelTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisksTabViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LargeFilesViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageOnTheBusTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageWindowsFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemDataXRayTests.cpp
)
target_link_libraries(storage_tests PRIVATE QuorvelApp quorvel_cleaner_test_support)
