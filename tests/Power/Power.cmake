# The power screen: its figures, the info sheets, the energy section, the
# battery card for a laptop and a desktop (with screenshots), and the
# keep-awake card over keep-awake with fakes and with a fake logind.
quorvel_add_test(power_tests
  ${CMAKE_CURRENT_LIST_DIR}/../Control/KeepAwakeFakes.h
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Views/ContactSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryViewModelTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatteryHistoryViewerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/PowerTabFiguresTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerSheetsTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerTabViewTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SleepBlockersCardTests.cpp
)
target_link_libraries(power_tests PRIVATE QuorvelApp)
