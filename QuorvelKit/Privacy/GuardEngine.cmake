# The camera and microphone guard: the holders of the devices, who they are,
# the event log, blocking through the microphone mute and the activation card.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraMicGuardEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraMicGuardEngine.h
  ${CMAKE_CURRENT_LIST_DIR}/GuardEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuardEvent.h
  ${CMAKE_CURRENT_LIST_DIR}/GuardedDevice.h
  ${CMAKE_CURRENT_LIST_DIR}/LogStreamAttributor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogStreamAttributor.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ActivationCard.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/DeviceActivitySource.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ProcessNaming.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Proc/LinuxDeviceActivitySource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Proc/LinuxDeviceActivitySource.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Proc/ProcessApplicationNamer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Proc/ProcessApplicationNamer.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/FreedesktopActivationCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Desktop/FreedesktopActivationCard.h
)
