# The first-run wizard and its window: the welcome, permissions and workspace
# pages, their parts and motion, the permission rows and their monitor.
target_sources(QuorvelAppOnboarding PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingMotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingMotion.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPages.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingParts.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPermissionRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPermissionRows.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingWindowController.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingWizardView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingWizardView.h
  ${CMAKE_CURRENT_LIST_DIR}/PermissionMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermissionMonitor.h
)
