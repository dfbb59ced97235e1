# The startup items over a fake systemd manager on a private bus, the add-ons,
# the contact cleaner over an in-memory address book, the hidden tweaks over
# test settings schemas kept in memory, and the cloud-drive inspector that has
# nothing to act on here.
# The fake manager serves the description the kit's proxy is generated from;
# the startup items' and the overview's tests share it.
add_library(quorvel_systemd_fake STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FakeSystemdManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeSystemdManager.h)
target_link_libraries(quorvel_systemd_fake PUBLIC quorvel_test_support)
quorvel_dbus_adaptor(quorvel_systemd_fake
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/DBus/org.freedesktop.systemd1.Manager.xml
  SystemdManagerAdaptor quorvel::test::FakeSystemdManager tests/Cleaner/FakeSystemdManager.h)

quorvel_add_test(cleaner_startup_tests
  ${CMAKE_CURRENT_LIST_DIR}/StartupItemsTests.cpp
)
target_link_libraries(cleaner_startup_tests PRIVATE quorvel_cleaner_test_support quorvel_systemd_fake)

quorvel_add_test(cleaner_extensions_tests
  ${CMAKE_CURRENT_LIST_DIR}/SystemExtensionsTests.cpp
)
target_link_libraries(cleaner_extensions_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_contact_tests
  ${CMAKE_CURRENT_LIST_DIR}/ContactCleanerTests.cpp
)

quorvel_add_test(cleaner_cloud_tweaks_tests
  ${CMAKE_CURRENT_LIST_DIR}/CloudAndTweaksTests.cpp
)
