# The privacy permission audit: sandboxed applications' grants from the
# portal permission store and their Flatpak permissions, and revoking them.
target_sources(QuorvelKitPrivacy PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppPermissionAudit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppPermissionAudit.h
  ${CMAKE_CURRENT_LIST_DIR}/PermissionService.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyAuditEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyAuditEngine.h
)
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/AppPermissionSource.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalFlatpakPermissions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/Linux/Portal/PortalFlatpakPermissions.h
)
