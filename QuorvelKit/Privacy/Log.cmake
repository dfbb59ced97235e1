# The area's logging category.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyLog.h
)
