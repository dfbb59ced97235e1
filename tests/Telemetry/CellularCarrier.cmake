# Cellular connections: the medium of NetworkManager's mobile broadband and
# modem connections and the operator ModemManager reports.
quorvel_add_test(telemetry_cellular_tests
  ${CMAKE_CURRENT_LIST_DIR}/CellularConnectionTests.cpp
)
