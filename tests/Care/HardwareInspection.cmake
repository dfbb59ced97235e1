# The NVMe health engine and the USB and Thunderbolt inspector over readings
# the tests hand them: endurance tables, the health log's figures, link-speed
# and storage tables, slow-cable warnings and the power texts.
quorvel_add_test(care_hardware_tests
  ${CMAKE_CURRENT_LIST_DIR}/NVMeHealthEngineTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/USBThunderboltInspectorTests.cpp
)
