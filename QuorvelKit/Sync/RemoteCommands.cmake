# Running the commands the user's other devices send to this computer.
target_sources(QuorvelKitSync PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandExecutor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteCommandExecutor.h
)
# Like the manager, outside the unity batches: only the application runs commands.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/RemoteCommandExecutor.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
