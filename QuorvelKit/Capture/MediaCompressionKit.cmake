# Re-encoding media: the time limit shared by the re-encoders and the store of
# the user's compression choices (their failures and free output names are
# listed with the recording re-encoder).
target_sources(QuorvelKitCapture PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionPreferencesStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionPreferencesStore.h
  ${CMAKE_CURRENT_LIST_DIR}/MediaTimeLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaTimeLimit.h
)
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/MediaCompressionPreferencesStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MediaTimeLimit.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
