#pragma once

#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CameraMicGuardEngine;
class DesktopControl;
class ClipboardMonitor;
class ClipboardVaultEngine;
class ControlAssembly;
class FrontmostApplicationControl;
class FirewallControl;
class FreedesktopActivationCard;
class HeadsUpActivationCard;
class HeadsUpPresenter;
class LinuxDesktopControl;
class LinuxDeviceActivitySource;
class PortalFlatpakPermissions;
class PresentationPrivacyEngine;
class PrivacyAuditEngine;
class ProcessNetworkRadarEngine;
class SerialExecutor;
class StealthSecurityShieldEngine;
class XcbFrontmostApplicationControl;

// The application's privacy part. Made with the root, it installs the
// network shield and the network radar as makers (each made on first use).
// In the launch sequence, after the control engines whose sound server and
// microphone mute it uses, it makes the camera and microphone guard, the
// presentation mode and the permission audit, and the network shield when
// its auto-guard is on (the shield then watches networks from launch, with
// no screen opened); later the clipboard vault and its monitor.
class PrivacyAssembly {
public:
    struct Hooks {
        // Publishes one of this computer's security alerts to the user's other machines.
        std::function<void(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now)>
            publishSecurityAlert;
        // Pauses the LAN remote channel while the shield is up.
        std::function<void(bool paused)> pauseLanChannel;
        // The program's heads-up window (made after the engines), where the
        // guard's card shows when the desktop shows no notifications.
        std::function<HeadsUpPresenter*()> headsUp;
    };

    PrivacyAssembly(const KitGraph& kit, const ControlAssembly& control, Hooks hooks);
    ~PrivacyAssembly();
    PrivacyAssembly(const PrivacyAssembly&) = delete;
    PrivacyAssembly& operator=(const PrivacyAssembly&) = delete;

    // The guard (re-armed, and blocking, when it was armed last time), the
    // presentation mode, the permission audit and, while its auto-guard is
    // on, the network shield.
    void makeEngines();
    // The network shield: the one the screens show, made at launch while its
    // auto-guard is on, else when a screen first shows it.
    StealthSecurityShieldEngine& networkShield() const;
    // Makes the clipboard vault and monitor over the desktop's clipboard and
    // starts capturing; without X11 the monitor stays off and says why.
    void startClipboardMonitor();
    // Blocking ends with the program (the microphone comes back as it was);
    // the guard stays armed for the next start.
    void endBlocking();

    // Empty before startClipboardMonitor().
    ClipboardVaultEngine* clipboardVault() const { return m_clipboardVault.get(); }
    ClipboardMonitor* clipboardMonitor() const { return m_clipboardMonitor.get(); }
    FrontmostApplicationControl* frontmost() const;
    // Presentation mode; none before makeEngines().
    PresentationPrivacyEngine* presentation() const { return m_presentation.get(); }
    // Presentation mode's desktop control; empty before makeEngines().
    DesktopControl* desktopControl() const;

private:
    std::unique_ptr<StealthSecurityShieldEngine> makeNetworkShield();
    // The radar scans the kernel's socket table on its own queue.
    std::unique_ptr<ProcessNetworkRadarEngine> makeNetworkRadar();

    const KitGraph& m_kit;
    const ControlAssembly& m_control;
    const Hooks m_hooks;

    std::optional<Installed<ProcessNetworkRadarEngine>> m_networkRadarMaker;
    // The shield's firewall switch outlives the shield, which is made on first use.
    std::unique_ptr<FirewallControl> m_firewall;
    std::optional<Installed<StealthSecurityShieldEngine>> m_networkShieldMaker;

    std::unique_ptr<LinuxDeviceActivitySource> m_activity;
    std::unique_ptr<HeadsUpActivationCard> m_ownCard;
    std::unique_ptr<FreedesktopActivationCard> m_card;
    std::unique_ptr<CameraMicGuardEngine> m_guard;
    std::unique_ptr<LinuxDesktopControl> m_desktop;
    std::unique_ptr<PresentationPrivacyEngine> m_presentation;
    std::unique_ptr<PortalFlatpakPermissions> m_permissions;
    std::unique_ptr<SerialExecutor> m_auditQueue;
    std::unique_ptr<PrivacyAuditEngine> m_audit;
    // After the engines, so they are taken back before what they point at goes.
    std::optional<Installed<CameraMicGuardEngine>> m_guardInstalled;
    std::optional<Installed<PresentationPrivacyEngine>> m_presentationInstalled;
    std::optional<Installed<PrivacyAuditEngine>> m_auditInstalled;

    // The clipboard history: the vault in the shared container, and the
    // monitor that fills it from the desktop's clipboard.
    std::unique_ptr<ClipboardVaultEngine> m_clipboardVault;
    std::unique_ptr<XcbFrontmostApplicationControl> m_frontmost;
    std::unique_ptr<ClipboardMonitor> m_clipboardMonitor;
};

} // namespace quorvel
