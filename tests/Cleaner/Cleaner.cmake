# The cleaners: safety policy, walker and remover, the junk cleaner and the
# disk map, all over fake homes in temporary folders.
add_library(quorvel_cleaner_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanerTestSupport.h)
target_link_libraries(quorvel_cleaner_test_support PUBLIC quorvel_test_support)

quorvel_add_test(cleaner_policy_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerSafetyPolicyTests.cpp
)
target_link_libraries(cleaner_policy_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/CleanerCoreTests.cpp
)
target_link_libraries(cleaner_core_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_system_tests
  ${CMAKE_CURRENT_LIST_DIR}/SystemCleanerEngineTests.cpp
)
target_link_libraries(cleaner_system_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_disk_map_tests
  ${CMAKE_CURRENT_LIST_DIR}/DiskMapTests.cpp
)
target_link_libraries(cleaner_disk_map_tests PRIVATE quorvel_cleaner_test_support)

add_library(quorvel_catalogue_fixture STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AppCatalogueFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppCatalogueFixture.h)
target_link_libraries(quorvel_catalogue_fixture PUBLIC quorvel_cleaner_test_support)

quorvel_add_test(cleaner_catalogue_tests
  ${CMAKE_CURRENT_LIST_DIR}/AppCatalogueTests.cpp
)
target_link_libraries(cleaner_catalogue_tests PRIVATE quorvel_catalogue_fixture)

quorvel_add_test(cleaner_uninstaller_tests
  ${CMAKE_CURRENT_LIST_DIR}/AppUninstallerTests.cpp
)
target_link_libraries(cleaner_uninstaller_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_orphan_tests
  ${CMAKE_CURRENT_LIST_DIR}/OrphanHunterTests.cpp
)
target_link_libraries(cleaner_orphan_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_package_removal_tests
  ${CMAKE_CURRENT_LIST_DIR}/PackageRemovalTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakePackageKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakePackageKit.h
)
target_link_libraries(cleaner_package_removal_tests PRIVATE quorvel_cleaner_test_support)
# The fake daemon serves the descriptions the remover's proxies are generated from.
quorvel_dbus_adaptor(cleaner_package_removal_tests
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/DBus/org.freedesktop.PackageKit.xml
  PackageKitAdaptor quorvel::test::FakePackageKit tests/Cleaner/FakePackageKit.h)
quorvel_dbus_adaptor(cleaner_package_removal_tests
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/DBus/org.freedesktop.PackageKit.Transaction.xml
  PackageKitTransactionAdaptor quorvel::test::FakePackageKitTransaction tests/Cleaner/FakePackageKit.h)

# A window that closes when asked, or ignores the request, for the quit on X.
add_executable(close_probe_window ${CMAKE_CURRENT_LIST_DIR}/CloseProbeWindow.cpp)
target_link_libraries(close_probe_window PRIVATE xcb)

quorvel_add_test(cleaner_quit_on_x_tests
  ${CMAKE_CURRENT_LIST_DIR}/AppQuitOnXTests.cpp
)
target_compile_definitions(cleaner_quit_on_x_tests PRIVATE QUORVEL_CLOSE_PROBE="$<TARGET_FILE:close_probe_window>")
add_dependencies(cleaner_quit_on_x_tests close_probe_window)

quorvel_add_test(cleaner_duplicate_tests
  ${CMAKE_CURRENT_LIST_DIR}/DuplicateFinderTests.cpp
)
target_link_libraries(cleaner_duplicate_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_photo_tests
  ${CMAKE_CURRENT_LIST_DIR}/PhotoPurgerTests.cpp
)
target_link_libraries(cleaner_photo_tests PRIVATE quorvel_cleaner_test_support Qt6::Gui)

quorvel_add_test(cleaner_photo_library_tests
  ${CMAKE_CURRENT_LIST_DIR}/PhotoFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/PhotoLibraryTests.cpp
)
target_link_libraries(cleaner_photo_library_tests PRIVATE quorvel_cleaner_test_support PkgConfig::QUORVEL_MEDIA)

quorvel_add_test(cleaner_developer_tests
  ${CMAKE_CURRENT_LIST_DIR}/DeveloperCachesTests.cpp
)
target_link_libraries(cleaner_developer_tests PRIVATE quorvel_cleaner_test_support)

# The compiler-process guard over a fixture table and real children.
quorvel_add_test(cleaner_tool_guard_tests
  ${CMAKE_CURRENT_LIST_DIR}/ToolGuardTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Care/ChildProcess.cpp
)
target_link_libraries(cleaner_tool_guard_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_homebrew_tests
  ${CMAKE_CURRENT_LIST_DIR}/HomebrewEngineTests.cpp
)
target_link_libraries(cleaner_homebrew_tests PRIVATE quorvel_test_support)

quorvel_add_test(cleaner_shredder_tests
  ${CMAKE_CURRENT_LIST_DIR}/SecureShredderTests.cpp
)
target_link_libraries(cleaner_shredder_tests PRIVATE quorvel_cleaner_test_support)

quorvel_add_test(cleaner_browser_tests
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPrivacyTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserPerformanceHubTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserTestSupport.h
)
target_link_libraries(cleaner_browser_tests PRIVATE quorvel_cleaner_test_support SQLite::SQLite3)
