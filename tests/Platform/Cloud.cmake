quorvel_add_test(kit_cloud_tests
  ${CMAKE_CURRENT_LIST_DIR}/CloudTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/CloudValueCodecTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudAccountTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PairingTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderCloudKeyValueStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeCloudKeyValueStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudRecordStoreTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudTwoProgramsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderLinkTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SyncFolderTroubleTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecretServiceKeyStorageTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeSecretService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeSecretService.h
)
# The locked keyring serves the description the kit's probe is generated from.
quorvel_dbus_adaptor(kit_cloud_tests ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/DBus/org.freedesktop.Secret.Service.xml
  SecretServiceAdaptor quorvel::test::FakeSecretService tests/Platform/FakeSecretService.h)
# The keyring test keeps its private session bus from ending the process.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUORVEL_TEST_GIO REQUIRED IMPORTED_TARGET gio-2.0)
target_link_libraries(kit_cloud_tests PRIVATE PkgConfig::QUORVEL_TEST_GIO)
