# The network radar: the socket diagnostics parser, the scan rules over a
# scripted socket table, the real table with a loopback listener, streams, and
# reverse lookups against silent and answering name servers on loopback.
quorvel_add_test(privacy_network_radar_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProcessNetworkRadarTests.cpp
)

# The radar's store over a scripted socket table and process control: churn,
# host names, start and stop, an unreadable table and the guarded stop signal.
quorvel_add_test(privacy_network_radar_store_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProcessNetworkRadarStoreTests.cpp
)
