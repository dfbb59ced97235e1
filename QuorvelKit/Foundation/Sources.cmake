target_sources(QuorvelKit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Date.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Date.h
  ${CMAKE_CURRENT_LIST_DIR}/EnumTraits.h
  ${CMAKE_CURRENT_LIST_DIR}/Error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Error.h
  ${CMAKE_CURRENT_LIST_DIR}/Json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Json.h
  ${CMAKE_CURRENT_LIST_DIR}/KitLocalization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitLocalization.h
  ${CMAKE_CURRENT_LIST_DIR}/MainThread.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.h
  ${CMAKE_CURRENT_LIST_DIR}/Numeric.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialExecutor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialExecutor.h
)
