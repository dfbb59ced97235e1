#pragma once

#include <memory>

namespace quorvel {

class ControlAssembly;
class DesktopMotionPreference;
class DesktopPrivacySettings;
class LinuxPermissionProbe;
class OnboardingWindowController;
class ScreenFactory;
class SerialExecutor;
struct KitGraph;

// The first-run window's part of the program: the wizard over the module
// switches, the desktop's reduced-motion setting, the permission probe (the
// video nodes, the control part's sound server, the X server's window
// manager) on a queue of its own, the desktop's camera and microphone pages,
// and whether a phone holds the LAN pairing. The popover asks for it from the
// moment it is made; the launch shows it while onboarding was never
// completed. Made with the root after the screens and the control part; gone
// before them (its queue finishes the probe under way first).
class OnboardingAssembly {
public:
    OnboardingAssembly(const KitGraph& kit, ScreenFactory& screens, const ControlAssembly& control);
    ~OnboardingAssembly();
    OnboardingAssembly(const OnboardingAssembly&) = delete;
    OnboardingAssembly& operator=(const OnboardingAssembly&) = delete;

    OnboardingWindowController& controller() const { return *m_controller; }
    // Shows the window at launch unless onboarding was completed before.
    void showIfNeeded();

private:
    ScreenFactory& m_screens;
    std::unique_ptr<DesktopMotionPreference> m_motion;
    std::unique_ptr<DesktopPrivacySettings> m_panes;
    std::unique_ptr<SerialExecutor> m_probeQueue;
    std::shared_ptr<LinuxPermissionProbe> m_probe;
    std::unique_ptr<OnboardingWindowController> m_controller;
};

} // namespace quorvel
