# The maintenance tasks over a recording runner and a stand-in resolver on a
# private bus.
quorvel_add_test(cleaner_maintenance_tests
  ${CMAKE_CURRENT_LIST_DIR}/MaintenanceTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeResolver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeResolver.h
)
target_link_libraries(cleaner_maintenance_tests PRIVATE quorvel_cleaner_test_support)
# The stand-in serves the description the resolver's proxy is generated from.
quorvel_dbus_adaptor(cleaner_maintenance_tests
  ${PROJECT_SOURCE_DIR}/QuorvelKit/Platform/Linux/DBus/org.freedesktop.resolve1.Manager.xml
  Resolve1ManagerAdaptor quorvel::test::FakeResolver tests/Cleaner/FakeResolver.h)
