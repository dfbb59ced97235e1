#include "Quorvel/App/PrivacyAssembly.h"

#include "Quorvel/App/ControlAssembly.h"

#include "QuorvelKit/Capture/HeadsUpActivationCard.h"
#include "QuorvelKit/Platform/InstalledAppEntry.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/Network/AresHostnameResolver.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Network/FirewalldZoneControl.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopActivationCard.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopControl.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxDeviceActivitySource.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalFlatpakPermissions.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcessApplicationNamer.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationWindows.h"
#include "QuorvelKit/Platform/Linux/X11/XcbFrontmostApplicationControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QUrl>

namespace quorvel {

Q_LOGGING_CATEGORY(privacyLog, "quorvel.app.privacy")

namespace {

// The ids by which a process below `proc` names its application: its desktop entry.
std::function<ProcessNaming(qint32 pid)> localProcessNamer(const QString& proc)
{
    return [proc](qint32 pid) { return nameProcessApplication(proc, pid, *DesktopApplicationIndex::shared()); };
}

// The installed applications as the permission audit lists them.
QList<InstalledAppEntry> desktopApplicationsForAudit()
{
    QList<InstalledAppEntry> apps;
    for (const DesktopApplication& app : DesktopApplicationIndex::shared()->applications()) {
        if (app.noDisplay)
            continue;
        InstalledAppEntry entry;
        entry.bundleIdentifier = app.id;
        entry.name = app.name;
        entry.bundleURL = QUrl::fromLocalFile(app.entryPath);
        entry.id = app.entryPath;
        apps.append(entry);
    }
    return apps;
}

} // namespace

PrivacyAssembly::PrivacyAssembly(const KitGraph& kit, const ControlAssembly& control, Hooks hooks)
    : m_kit(kit), m_control(control), m_hooks(std::move(hooks))
{
    m_networkRadarMaker.emplace([this] { return makeNetworkRadar(); });
    m_networkShieldMaker.emplace([this] { return makeNetworkShield(); });
}

PrivacyAssembly::~PrivacyAssembly() = default;

std::unique_ptr<StealthSecurityShieldEngine> PrivacyAssembly::makeNetworkShield()
{
    m_firewall = std::make_unique<FirewalldZoneControl>(QDBusConnection::systemBus());
    StealthSecurityShieldEngine::Dependencies shield{
        *m_kit.settings, *m_firewall,
        [] {
            return ActiveNetworkIdentifier::resolvedConnection(false).then([](const ActiveConnectionInfo& connection) {
                return shieldReadingFor(connection, ActiveNetworkIdentifier::currentSSIDOnly());
            });
        },
        [types = m_kit.interfaceTypes.get()](QObject* context, std::function<void()> changed) {
            return QObject::connect(types, &NetworkInterfaceTypeMonitor::pathChanged, context,
                                    [changed](const NetworkPath&) { changed(); });
        }};
    // While the shield is up, the LAN remote channel neither listens nor announces.
    shield.pauseLanChannel = m_hooks.pauseLanChannel;
    auto engine = onMainThread(std::make_unique<StealthSecurityShieldEngine>(std::move(shield)));
    QObject::connect(engine.get(), &StealthSecurityShieldEngine::networkChecked, engine.get(), [raw = engine.get()] {
        // The kind of network only: its name is the user's.
        static constexpr const char* kinds[] = {"trusted", "untrusted", "wired", "disconnected"};
        qCDebug(privacyLog).noquote() << "network shield checked the network:"
                                      << kinds[static_cast<int>(raw->currentNetworkTrust().kind)];
    });
    return engine;
}

StealthSecurityShieldEngine& PrivacyAssembly::networkShield() const
{
    return StealthSecurityShieldEngine::shared();
}

std::unique_ptr<ProcessNetworkRadarEngine> PrivacyAssembly::makeNetworkRadar()
{
    // The radar scans on its own queue, so it reads a copy of the running
    // applications that the main thread keeps current.
    struct RunningCopy {
        QMutex mutex;
        QList<RunningApplication> applications;
    };
    auto copy = std::make_shared<RunningCopy>();
    if (RunningApplicationMonitor* monitor = m_control.runningApplications()) {
        // The copy is kept current from the radar's first use on; the handle
        // lives in the monitor's own connections, so it goes on the main thread.
        const auto refresh = [copy, monitor, keptCurrent = monitor->keepCurrent()] {
            const QList<RunningApplication> now = monitor->runningApplications();
            QMutexLocker lock(&copy->mutex);
            copy->applications = now;
        };
        QMetaObject::invokeMethod(monitor, refresh, Qt::QueuedConnection);
        QObject::connect(monitor, &RunningApplicationMonitor::applicationLaunched, monitor, refresh);
        QObject::connect(monitor, &RunningApplicationMonitor::applicationTerminated, monitor, refresh);
    }
    ProcessNetworkRadarEngine::Dependencies radar;
    radar.sockets = std::make_shared<NetlinkSocketTable>();
    radar.resolver = std::make_shared<AresHostnameResolver>();
    radar.runningApplications = [copy] {
        QMutexLocker lock(&copy->mutex);
        return copy->applications;
    };
    radar.applicationIndex = [] { return DesktopApplicationIndex::shared(); };
    return std::make_unique<ProcessNetworkRadarEngine>(std::move(radar));
}

void PrivacyAssembly::makeEngines()
{
    Settings& settings = *m_kit.settings;
    m_activity = std::make_unique<LinuxDeviceActivitySource>(m_kit.readers->dev(), m_kit.readers->proc(),
                                                             *m_control.audio());
    // The activation card is a desktop notification whose click opens the
    // guard; where no notification server answers, our own heads-up card.
    m_ownCard = std::make_unique<HeadsUpActivationCard>(m_hooks.headsUp);
    m_card = std::make_unique<FreedesktopActivationCard>(QDBusConnection::sessionBus(), *m_ownCard);
    CameraMicGuardEngine::Dependencies guard{settings,
                                             *m_activity,
                                             NotificationCenter::shared(),
                                             CameraMicGuardEngine::qtDelayedCalls(),
                                             [] { return Date::now(); },
                                             static_cast<qint32>(QCoreApplication::applicationPid())};
    guard.namer = localProcessNamer(m_kit.readers->proc());
    guard.micMute = m_control.micMute();
    guard.card = m_card.get();
    // Activations reach the user's other machines through the security-alert relay.
    guard.publishSecurityAlert = m_hooks.publishSecurityAlert;
    // Arming (when it was armed last time) watches and blocks at once.
    m_guard = std::make_unique<CameraMicGuardEngine>(std::move(guard));
    m_guardInstalled.emplace(*m_guard);

    // Presentation mode: nothing changes at start; a mode left on by a crash is undone by the next toggle.
    LinuxDesktopControl::Options desktop;
    desktop.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    desktop.namer = localProcessNamer(m_kit.readers->proc());
    m_desktop = std::make_unique<LinuxDesktopControl>(*m_kit.dbus, std::make_unique<XcbApplicationWindows>(),
                                                      std::move(desktop));
    const QString dataHome =
        qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    m_presentation = std::make_unique<PresentationPrivacyEngine>(PresentationPrivacyEngine::Dependencies{
        settings, *m_desktop, dataHome + QStringLiteral("/Quorvel/Wallpapers"), [] { return Date::now(); }});
    m_presentationInstalled.emplace(*m_presentation);

    // The permission audit: sandboxed applications' grants; the installed
    // applications come from their desktop entries.
    m_permissions = std::make_unique<PortalFlatpakPermissions>(*m_kit.dbus, QStringLiteral("/usr/bin/flatpak"));
    m_auditQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.privacyAudit"), "privacy-audit");
    m_audit = std::make_unique<PrivacyAuditEngine>(PrivacyAuditEngine::Dependencies{
        *m_permissions, *m_auditQueue, &desktopApplicationsForAudit, QStringLiteral("quorvel")});
    m_auditInstalled.emplace(*m_audit);

    // The shield's auto-guard protects from launch on: made now, the shield
    // starts watching networks. Switched off, nothing is made until a screen
    // shows the shield (whose switch then starts and stops the watching).
    if (StealthSecurityShieldEngine::isAutoGuardEnabledIn(settings))
        networkShield();
}

FrontmostApplicationControl* PrivacyAssembly::frontmost() const
{
    return m_frontmost.get();
}

DesktopControl* PrivacyAssembly::desktopControl() const
{
    return m_desktop.get();
}

void PrivacyAssembly::startClipboardMonitor()
{
    m_clipboardVault = std::make_unique<ClipboardVaultEngine>(
        m_kit.container->fileURL(QString::fromLatin1(ClipboardVaultEngine::fileName)));
    if (!m_clipboardVault->storageProblem().isEmpty())
        qCWarning(appLog) << m_clipboardVault->storageProblem();
    // The window in front is asked once per copy and per opening of the quick
    // view; a busy machine's X server can take longer than the usual half
    // second to answer, and a lookup given up on pastes into no window.
    constexpr int frontmostReplyTimeoutMs = 3000;
    m_frontmost = std::make_unique<XcbFrontmostApplicationControl>(
        m_kit.readers->proc(), [] { return DesktopApplicationIndex::shared(); }, frontmostReplyTimeoutMs);
    m_frontmost->followActiveWindow(QCoreApplication::applicationPid());
    m_clipboardMonitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Dependencies{
        *m_kit.clipboard, *m_frontmost, *m_clipboardVault, *m_kit.settings, NotificationCenter::shared(), {}});
    if (const auto reason = m_clipboardMonitor->captureUnavailableReason())
        qCInfo(appLog) << "clipboard monitor off:" << *reason;
    m_clipboardMonitor->startMonitoring();
}

void PrivacyAssembly::endBlocking()
{
    if (m_guard && m_guard->isBlockingActive())
        m_guard->applyBlocking(false);
}

} // namespace quorvel
