target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DBusClient.h
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/LinuxDBusClient.h
)
