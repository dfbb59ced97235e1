/*
 * Connects this computer to the user's other devices: battery milestones, security alerts, device
 * summaries and remote commands. `makeRelays` must run before `makeSyncManager`, because the
 * manager's callbacks use both relays without checking for them. The manager is given its
 * dependencies almost entirely as callbacks over the kit, the control engines and the LAN channel,
 * so most values are read when needed and not when wired. It is made, handed to the publish gate
 * and only then started. Incoming records reach the relays and the manager through the push
 * bridge, and teardown runs in the opposite direction.
 */
#include "Quorvel/App/SyncAssembly.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/LanAssembly.h"
#include "Quorvel/App/PrivacyAssembly.h"
#include "Quorvel/Sync/CrossDevicePublishSubscriber.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/CloudRecordStore.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindScreenLocker.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyChangeWatch.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/Network/SysfsLANInterfaceFacts.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/SharedDevicesFileSource.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"
#include "QuorvelKit/Sync/EcosystemDeviceList.h"
#include "QuorvelKit/Sync/EcosystemSecurityAlertRelay.h"
#include "QuorvelKit/Sync/LANNetworkUtilities.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"
#include "QuorvelKit/Sync/SyncManagerDeviceListSource.h"
#include "QuorvelKit/Sync/SyncStatus.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

// The name is what logging rules match: `quorvel.app.sync.debug=false` silences the debug lines
// written below.
Q_LOGGING_CATEGORY(syncLog, "quorvel.app.sync")

namespace quorvel {
namespace {

// This computer's battery, read off the main thread (the registry may wait on
// the system bus for its deadline), below the same root as the telemetry
// engine's readers: the relay and the summary see the battery the engine sees.
std::function<QFuture<std::optional<BatterySample>>()> batteryReader(LinuxDBusClient& dbus)
{
    // The registry is held by a shared pointer copied into each task, so a read still running on
    // the pool keeps it alive after the reader itself is gone. The bus client is only pointed to
    // and must outlive such reads.
    return [battery = std::make_shared<PowerSupplyRegistry>(LinuxTelemetrySources::configuredRoot(), &dbus)] {
        return QtConcurrent::run([battery]() -> std::optional<BatterySample> {
            const std::optional<PowerSupplyReading> reading = battery->read();
            // No reading gives an empty result, which callers can tell apart from a battery at 0
            // percent.
            return reading ? BatteryProvider::sampleFrom(*reading) : std::nullopt;
        });
    };
}

} // namespace

// Passes a reading on to the milestone relay. Until `makeRelays` has set `relay`, readings are
// dropped and not stored for later.
void RelayedMilestoneReadings::recordLocalState(int percentage, bool isCharging, std::optional<int> chargeTarget,
                                                std::optional<int> lowThreshold, Date now)
{
    if (relay)
        relay->recordLocalState(percentage, isCharging, chargeTarget, lowThreshold, now);
}

// Makes only the status object; relays and manager wait for their own calls. The cloud account and
// the cloud store are dereferenced here, so the kit must already have both.
SyncAssembly::SyncAssembly(const KitGraph& kit, const ControlAssembly& control, const PrivacyAssembly& privacy,
                           LanAssembly& lan)
    : m_kit(kit), m_control(control), m_privacy(privacy), m_lan(lan),
      m_status(std::make_unique<SyncStatus>(*kit.cloudAccount, *kit.cloud, CloudRecordStore::shared()))
{
}

SyncAssembly::~SyncAssembly()
{
    // The manager and its lists go before the relays whose entries it reads.
    m_powerSupplies.reset();
    // Reverse order of making: the battery watch went first because its callback calls the
    // manager, and the device list goes before the file source and the manager it was built on.
    m_deviceList.reset();
    m_devicesFile.reset();
    m_syncManager.reset();
}

// Order matters inside: both relays take the transport and the bridge, the bridge then gets
// receivers that point at the relays, and activation comes last.
void SyncAssembly::makeRelays()
{
    Settings& settings = *m_kit.settings;
    // Read once and copied into both relays, so they keep this name if the computer is renamed
    // while the program runs. The manager gets a function instead and sees the new name.
    const QString name = computerNameOrDefault(m_kit.hostname->displayName());
    m_relayTransport = std::make_unique<UbiquitousMilestoneTransport>(*m_kit.cloud);
    m_pushBridge = std::make_unique<BatteryMilestonePushBridge>(
        BatteryMilestonePushBridge::Dependencies{CloudRecordStore::shared(), settings, {}, {}});

    BatteryMilestoneRelay::Dependencies milestones{*m_relayTransport, settings, m_kit.machine.id, name};
    milestones.deviceType = LocalDeviceIdentity::deviceType();
    milestones.bridge = m_pushBridge.get();
    milestones.notifier = m_kit.notifier;
    // Limit and threshold are asked for on each call, so a change in the settings counts from the
    // next evaluation without rebuilding the relay.
    milestones.chargeTarget = [limits = m_kit.chargeLimit.get()] { return limits->targetLimit(); };
    milestones.lowThreshold = [limits = m_kit.chargeLimit.get()] { return limits->lowBatteryThreshold(); };
    milestones.readBattery = batteryReader(*m_kit.dbus);
    // Without a notifier nothing is asked. The empty last argument means that the user's answer is
    // not handled here.
    milestones.requestNotificationAuthorization = [notifier = m_kit.notifier] {
        if (notifier)
            notifier->requestAuthorization(UserNotificationOptions{}, {});
    };
    m_milestoneRelay = std::make_unique<BatteryMilestoneRelay>(std::move(milestones));
    // The relay is the sender, and a connection ends with its sender, so the raw pointer in the
    // lambda cannot be used after the relay is gone.
    QObject::connect(m_milestoneRelay.get(), &BatteryMilestoneRelay::lastReceivedEventChanged, m_kit.app,
                     [relay = m_milestoneRelay.get()] {
                         if (const auto& event = relay->lastReceivedEvent())
                             qCDebug(syncLog).noquote() << "battery milestone received from" << event->deviceID << "at"
                                                        << event->percentage << "percent";
                     });
    // From here on `recordLocalState` above reaches the relay.
    m_kit.milestoneReadings->relay = m_milestoneRelay.get();
    m_securityAlerts = std::make_unique<EcosystemSecurityAlertRelay>(EcosystemSecurityAlertRelay::Dependencies{
        *m_relayTransport, settings, m_kit.machine.id, name, m_pushBridge.get(), m_kit.notifier});

    // Pushes (and the catch-up at activation) bring the other machines' records here.
    m_pushBridge->setReceivers({[relay = m_milestoneRelay.get()](const BatteryMilestoneEvent& event, Date now) {
                                    relay->ingest(event, now);
                                },
                                [relay = m_securityAlerts.get()](const EcosystemSecurityAlertEvent& event, Date now) {
                                    relay->ingest(event, now);
                                },
                                // Commands that came as records; the manager is made right after this.
                                [this](const RemoteCommandEnvelope& envelope) {
                                    // The manager is looked up through `this` when a command
                                    // arrives, since it does not exist yet when this lambda is
                                    // made. A command that comes before then is dropped here.
                                    if (m_syncManager)
                                        m_syncManager->ingestDirectCloudCommand(envelope);
                                }});
    // Must stay after `setReceivers`: records brought in by the catch-up would otherwise have
    // nowhere to go.
    m_pushBridge->activate();
}

// An alert raised before `makeRelays` is dropped, not queued.
void SyncAssembly::publishSecurityAlert(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                        Date now)
{
    if (m_securityAlerts)
        m_securityAlerts->publishLocalAlert(kind, title, detail, now);
}

// Collects the dependencies, makes the manager, gives it to the publish gate, connects the log,
// starts it and only then adds the battery watch and the device list, which need a finished
// manager.
void SyncAssembly::makeSyncManager()
{
    CrossDeviceSyncManager::Dependencies sync;
    sync.kvs = m_kit.cloud.get();
    sync.records = &CloudRecordStore::shared();
    sync.settings = m_kit.settings;
    sync.notifications = &NotificationCenter::shared();
    sync.localDeviceID = m_kit.machine.id;
    sync.localDeviceName = [hostname = m_kit.hostname.get()] { return computerNameOrDefault(hostname->displayName()); };
    sync.systemInfo = m_kit.systemInfo;
    sync.clock = [] { return Date::now(); };
    sync.writer = m_kit.writer;
    sync.widgets = m_kit.widgets;
    // Each store pass reads the relays' entries; the start starts the battery watchdog.
    sync.seams.ingestRelayEvents = [this] {
        // Neither relay is checked for null here or in the watchdog callback below, so
        // `makeRelays` has to come first.
        m_milestoneRelay->ingestRemoteEvents();
        m_securityAlerts->ingestRemoteEvents(Date::now());
    };
    sync.seams.startMilestoneWatchdog = [this] { m_milestoneRelay->startLocalWatchdog(); };
    sync.evaluateChargeLimits = [limits = m_kit.chargeLimit.get()](const QList<EcosystemDeviceItem>& devices) {
        limits->evaluateAllDevices(devices);
    };
    sync.usbDevices = [devices = m_kit.connectedDevices.get()] { return devices->devices(); };
    // Both readers wait on the system bus for at most their deadlines: off the main thread.
    sync.readBluetoothDevices = [earphones = m_kit.earphoneBatteries.get(), accessories = m_kit.bluetoothBatteries.get()] {
        // The time and time zone are taken on the worker thread, when the read begins. The two
        // providers are raw pointers from the kit and must outlive a read in progress.
        return QtConcurrent::run([earphones, accessories] {
            return EcosystemDeviceList::readBluetoothAccessoryItems(*earphones, *accessories, Date::now(),
                                                                    QTimeZone::systemTimeZone());
        });
    };
    // A second call of `batteryReader`, so the manager and the milestone relay each have a
    // registry of their own and share no state between their reads.
    sync.readLocalBattery = batteryReader(*m_kit.dbus);
    sync.snapshotNow = [engine = m_kit.engine.get()] { return engine->snapshotNow(); };
    sync.networkRollup = [recorder = m_kit.recorder]() -> QFuture<std::optional<NetworkUsageRollup>> {
        // A second copy of the program records nothing and has no day totals.
        if (!recorder)
            return QtFuture::makeReadyFuture(std::optional<NetworkUsageRollup>());
        // `onFailed` stands after `then`, so it catches an exception from the query as well as one
        // from the rollup. Either way the summary gets an empty rollup, the same as with no
        // recorder, and the publish can go on.
        return recorder->networkDailyTotals(CrossDevicePublishSubscriber::publishUsageDays)
            .then([](const QList<DailyNetworkUsagePoint>& points) {
                return std::optional<NetworkUsageRollup>(
                    NetworkUsageSummary::rollup(points, Date::now(), QTimeZone::systemTimeZone()));
            })
            .onFailed([] { return std::optional<NetworkUsageRollup>(); });
    };
    // The keep-awake controller is taken now and must already exist. The audio, microphone and
    // display callbacks below keep only the control assembly and ask it for the engine on each
    // call.
    sync.isKeepAwakeActive = [keepAwake = m_control.keepAwake()] { return keepAwake->isActive(); };
    const ControlAssembly* control = &m_control;
    sync.readOutputAudioState = [control] { return control->media()->readOutputAudioState(); };
    sync.isMicMuted = [control] { return control->micMute()->isMuted(); };
    sync.builtInDisplayBacklight = [control] { return control->media()->builtInDisplayID(); };
    sync.builtInBrightness = [control] { return control->media()->readBuiltInBrightness(); };
    // The list is refreshed before it is read; without that a display plugged in or removed since
    // the last refresh would be reported wrongly.
    sync.externalDisplays = [control] {
        control->displays()->refreshDisplays();
        return control->displays()->externalDisplays();
    };
    sync.clipboard = m_kit.clipboard.get();
    sync.commandEngines = remoteCommandEngines();
    // Must come before `server()` and `interfaces()`, whose pointers the callbacks below keep.
    m_lan.make();
    LANRemoteServer* lanServer = m_lan.server();
    // Port and token are asked for each time: this is wired before the channel starts, so a port
    // copied now could not be the one it ends up listening on.
    sync.lanEndpoint = [lanServer] {
        return CrossDeviceSyncManager::LanEndpoint{lanServer->listeningPort(), lanServer->authToken()};
    };
    sync.wakeMACAddress = [addresses = m_kit.addresses.get(), interfaces = m_lan.interfaces()] {
        return LANNetworkUtilities::primaryHardwareMACAddress(*addresses, *interfaces);
    };
    sync.localIPv4 = [addresses = m_kit.addresses.get(), interfaces = m_lan.interfaces()] {
        return LANNetworkUtilities::primaryLocalIPv4(*addresses, *interfaces);
    };
    // The manager starts the channel with its command handler, which holds it weakly.
    // Every command that reaches the handler was sealed with the pairing
    // token, so the first one says a device holds the pairing.
    sync.seams.startLanServer = [this, lanServer, settings = m_kit.settings] {
        // `m_syncManager` is still null when this lambda is made and is read only when the manager
        // calls it. The flag is tested before it is written: the first command finds it false and
        // stores true, the second finds it true and writes nothing. It is set before the handler
        // runs, so it does not depend on how the command turns out.
        lanServer->start([handler = m_syncManager->lanCommandHandler(), settings](const RemoteCommandEnvelope& envelope) {
            const QString paired = QString::fromLatin1(LanAssembly::pairedRequesterKey);
            if (!settings->boolValue(paired))
                settings->setValue(paired, true);
            return handler(envelope);
        });
    };
    // Inside the user's runtime folder: with /run/user/1000 as that folder, previews go to
    // /run/user/1000/quorvel.
    sync.previewFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/quorvel");
    // `sync` is moved from and must not be used below. The gate then gets a shared pointer with an
    // empty owner: it points at the manager but never deletes it, so this member stays the only
    // owner.
    m_syncManager = std::make_unique<CrossDeviceSyncManager>(std::move(sync));
    // Every telemetry store publishes through the gate from now on.
    m_kit.publishGate->setPublisher(
        std::shared_ptr<CrossDevicePublisher>(std::shared_ptr<void>(), m_syncManager.get()));
    // Connected before the start, so signals sent while the manager starts are logged too.
    logSyncTraffic();
    m_syncManager->start();
    // A battery that changes is read at once, whether or not the telemetry
    // engine is sampling: a milestone goes out when it happens, and a summary
    // whose battery moved is published then, not at the next background tick.
    m_powerSupplies = std::make_unique<PowerSupplyChangeWatch>(LinuxTelemetrySources::configuredRoot(), [this] {
        // The milestone is evaluated first, then the summary is published. Both objects are used
        // unchecked, which is why the watch is made after them and reset before them.
        m_milestoneRelay->evaluateLocalBattery();
        m_syncManager->backgroundPublishTick();
    });
    m_devicesFile = std::make_unique<SharedDevicesFileSource>(*m_kit.container);
    m_deviceList = std::make_unique<SyncManagerDeviceListSource>(*m_syncManager, *m_devicesFile);
}

// The manager is both sender and context of these connections, so they end with it and the
// captured raw pointer stays valid for as long as they can fire.
void SyncAssembly::logSyncTraffic()
{
    // What reached this computer through the sync folder, by device id only:
    // names, figures and command payloads stay out of the log.
    CrossDeviceSyncManager* manager = m_syncManager.get();
    QObject::connect(manager, &CrossDeviceSyncManager::remoteDevicesChanged, manager, [manager] {
        QStringList listed;
        // A device with id "a1" at 80 percent is listed as "a1 battery 80"; one that reports no
        // battery is listed as "a1" alone.
        for (const RemoteDeviceInfo& device : manager->remoteDevices())
            listed.append(device.id + (device.batteryPercentage ? QStringLiteral(" battery ") + QString::number(*device.batteryPercentage)
                                                                 : QString()));
        qCDebug(syncLog).noquote() << "synced devices:" << listed.join(QStringLiteral(", "));
    });
    // The signal gives no hint of which acknowledgement is new, so the ids already logged are
    // remembered between calls. If A's c1 is followed by a change that adds B's c2, the second
    // pass skips c1 and logs only c2. The set is shared because the lambda's own copies are const.
    auto logged = std::make_shared<QSet<QUuid>>();
    QObject::connect(manager, &CrossDeviceSyncManager::latestRemoteAcksChanged, manager, [manager, logged] {
        const QHash<QString, RemoteCommandAck>& acks = manager->latestRemoteAckByDeviceID();
        for (auto it = acks.cbegin(); it != acks.cend(); ++it) {
            if (logged->contains(it->commandID))
                continue;
            logged->insert(it->commandID);
            const QString id = it->commandID.toString(QUuid::WithoutBraces);
            // The key is the device that answered. This computer's own id means the command ran
            // here; any other id is a reply from a remote device.
            if (it.key() == manager->localDeviceID())
                qCDebug(syncLog).noquote() << "ran remote command" << id << rawValue(it->action);
            else
                qCDebug(syncLog).noquote() << "remote command" << id << "answered by" << it.key();
        }
    });
}

// Besides returning the engines it makes the screen locker and registers an observer, so it is
// meant to be called once: another call would replace the locker that earlier callbacks point to.
RemoteCommandExecutor::Engines SyncAssembly::remoteCommandEngines()
{
    // The shell locks the session when a remote command asks for it; the
    // command waits for logind to report it locked.
    m_screenLocker = std::make_unique<LogindScreenLocker>(*m_kit.dbus, QCoreApplication::applicationPid());
    NotificationCenter::shared().observe(QString::fromLatin1(remoteLockScreenRequestedNotification), m_kit.app,
                                         [locker = m_screenLocker.get()](const QVariantMap&) { locker->lockSession(); });

    // Captured as a pointer, so the media, microphone, display and preview engines are looked up
    // when a command runs. Only keep-awake is fetched now.
    const ControlAssembly* control = &m_control;
    KeepAwakeController* keepAwake = m_control.keepAwake();
    RemoteCommandExecutor::Engines engines;
    engines.readOutputAudioState = [control] { return control->media()->readOutputAudioState(); };
    engines.setOutputVolume = [control](double volume) { return control->media()->setOutputVolume(volume); };
    engines.toggleOutputMute = [control] { return control->media()->toggleOutputMute(); };
    engines.triggerMedia = [control](MediaCommand command) { return control->media()->triggerMedia(command); };
    engines.toggleKeepAwake = [keepAwake] { keepAwake->toggle(KeepAwakeDuration::indefinite); };
    engines.isKeepAwakeActive = [keepAwake] { return keepAwake->isActive(); };
    engines.isMicMuted = [control] { return control->micMute()->isMuted(); };
    engines.setMicMuted = [control](bool muted) { control->micMute()->setMuted(muted, false); };
    engines.unmutableMicNames = [control] { return control->micMute()->unmutableDeviceNames(); };
    // The purge controller lives inside the lambda itself, so no member has to keep it alive.
    engines.purgeRAM = [purge = RAMPurgeController(m_kit.readers->memory())] { return purge.run(); };
    engines.sleepDisplay = [control] { return control->media()->sleepDisplayNow(); };
    engines.sleepSystem = [control] { return control->media()->sleepSystemNow(); };
    // Blocks the calling thread until the session is locked or the wait limit has passed, and
    // hands the outcome back to the command.
    engines.awaitScreenLocked = [locker = m_screenLocker.get()] {
        return locker->waitUntilLocked(RemoteCommandExecutor::screenLockWaitMs);
    };
    engines.setBuiltInBrightness = [control](double level) { return control->media()->setBuiltInBrightness(level); };
    engines.refreshExternalDisplays = [control] {
        control->displays()->refreshDisplays();
        return control->displays()->externalDisplays();
    };
    engines.setExternalBrightness = [control](double percent, const QString& id) {
        control->displays()->setBrightness(percent, id);
    };
    // Only the plain text is filled in; the other fields of the write keep their defaults.
    engines.writeClipboardText = [clipboard = m_kit.clipboard.get()](const QString& text) {
        ClipboardWrite write;
        write.plainText = text;
        clipboard->write(write);
    };
    // The vault is opened after the manager: looked up when a command needs it.
    engines.saveToVault = [privacy = &m_privacy](const ClipboardItem& item) {
        ClipboardVaultEngine* vault = privacy->clipboardVault();
        // With no vault open the command gets a finished future holding false, so it can report
        // failure at once and does not wait.
        return vault ? vault->saveItem(item) : QtFuture::makeReadyFuture(false);
    };
    // Size, quality and byte limit come with each request and are passed on unchanged.
    engines.capturePreview = [control](const RemoteCommandExecutor::PreviewCapture& capture) {
        return control->preview()->captureCompressedScreenPreviewJPEG(capture.maxDimension, capture.quality,
                                                                      capture.maxBytes);
    };
    return engines;
}

} // namespace quorvel
