# The cleaner's tool panes: the maintenance tasks, the plug-ins, the hidden
# settings and the permission audit.
target_sources(QuorvelAppDisks PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExtensionsPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExtensionsPane.h
  ${CMAKE_CURRENT_LIST_DIR}/MaintenancePane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaintenancePane.h
  ${CMAKE_CURRENT_LIST_DIR}/PermissionsAuditPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermissionsAuditPane.h
  ${CMAKE_CURRENT_LIST_DIR}/TweaksPane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweaksPane.h
)
