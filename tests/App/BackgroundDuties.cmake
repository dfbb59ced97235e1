# The real program left alone in a tray, no window ever opened: the shield's
# auto-guard sees a network change and the data plan's notice comes, over
# stand-ins for NetworkManager and the notification service on private buses.
quorvel_add_test(app_background_duties_tests
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundDutiesEndToEndTests.cpp
)
target_link_libraries(app_background_duties_tests PRIVATE QuorvelKit Qt6::DBus quorvel_notifications_fake)
add_dependencies(app_background_duties_tests quorvel)
target_compile_definitions(app_background_duties_tests PRIVATE
  QUORVEL_APP_PROGRAM="$<TARGET_FILE:quorvel>"
  QUORVEL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
