#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"

#include "QuorvelKit/Foundation/GraphemeText.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/CloudRecordStore.h"
#include "QuorvelKit/Platform/NullCloudRecordStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelKit/Privacy/ClipboardZeroLeakFilter.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "QuorvelKit/Stores/SharedMacTargetsStore.h"
#include "QuorvelKit/Stores/SharedPendingMacCommandQueue.h"
#include "QuorvelKit/Stores/WidgetReloadService.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"
#include "QuorvelKit/Sync/EcosystemDeviceList.h"
#include "QuorvelKit/Sync/LocalDisplayInfos.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(syncManagerLog, "quorvel.sync.manager")

namespace quorvel {
namespace {

template <typename T>
QFuture<T> readyFuture(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// Why a finished request of the record store failed; absent when it
// succeeded. A cancelled request counts as an internal error.
template <typename T>
std::optional<CloudRecordError::Code> requestFailure(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const CloudRecordError& e) {
        return e.code();
    } catch (...) {
        return CloudRecordError::Code::internalError;
    }
    if (future.isCanceled())
        return CloudRecordError::Code::internalError;
    return std::nullopt;
}

// Ids other devices publish under: identifiers, never anything a path or a
// key could read otherwise ("../x").
bool isPlainDeviceID(const QString& id)
{
    if (id.isEmpty() || id.size() > CrossDeviceSyncManager::maxDeviceIDLength || id.startsWith(QLatin1Char('.')))
        return false;
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-')
               || c == QLatin1Char('.');
    });
}

// A producer's model text as readers show it: the marketing name of a model
// identifier the lookup knows, else the text as the producer wrote it (a
// Linux machine names its model in words, which the lookup would only turn
// into a vague family name).
QString displayModel(const QString& model)
{
    const QString name = DeviceModelLookup::marketingName(model);
    if (name == QLatin1String("Apple Device") || name == QLatin1String("Unknown Device"))
        return model;
    return name;
}

QString commandKey(const QString& targetDeviceID)
{
    return QString::fromLatin1(CrossDeviceSyncManager::remoteCommandKeyPrefix) + targetDeviceID;
}

// The identifier as the executed list holds it.
QString commandIDText(const QUuid& id)
{
    return json::uuidString(id);
}

// The executed list's acceptance times ("ID seconds", seconds since 2001 in
// the C locale); texts that do not read are left out.
QHash<QString, double> readAcceptanceTimes(const QStringList& texts)
{
    QHash<QString, double> times;
    for (const QString& text : texts) {
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        if (space <= 0)
            continue;
        bool ok = false;
        const double seconds = text.mid(space + 1).toDouble(&ok);
        if (ok && std::isfinite(seconds))
            times.insert(text.left(space), seconds);
    }
    return times;
}

QString ackKey(const QString& deviceID)
{
    return QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + deviceID;
}

} // namespace

CrossDeviceSyncManager::CrossDeviceSyncManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };

    RemoteCommandExecutor::Context context;
    context.clock = m_deps.clock;
    context.schedule = [this](int delayMs, std::function<void()> task) { schedule(delayMs, std::move(task)); };
    context.notifications = m_deps.notifications;
    context.localDisplayInfos = [this] { return localDisplayInfos(); };
    context.makeLocalClipboardEntry = [this] { return makeLocalClipboardEntry(); };
    context.uploadScreenPreview = [this](const QByteArray& jpeg, const RemoteCommandEnvelope& envelope) {
        return uploadScreenPreview(jpeg, envelope);
    };
    RemoteCommandExecutor::Engines engines = m_deps.commandEngines;
    // The readings the summary takes serve where no engine of their own was given.
    if (!engines.readOutputAudioState)
        engines.readOutputAudioState = m_deps.readOutputAudioState;
    if (!engines.isKeepAwakeActive)
        engines.isKeepAwakeActive = m_deps.isKeepAwakeActive;
    if (!engines.isMicMuted)
        engines.isMicMuted = m_deps.isMicMuted;
    m_executor = new RemoteCommandExecutor(std::move(engines), std::move(context), this);
}

CrossDeviceSyncManager::~CrossDeviceSyncManager() = default;

void CrossDeviceSyncManager::schedule(int delayMs, std::function<void()> task)
{
    if (m_deps.scheduler) {
        m_deps.scheduler(delayMs, [self = QPointer<CrossDeviceSyncManager>(this), task = std::move(task)] {
            if (self)
                task();
        });
        return;
    }
    QTimer::singleShot(delayMs, this, std::move(task));
}

QString CrossDeviceSyncManager::localDeviceDisplayName() const
{
    return m_deps.localDeviceName ? m_deps.localDeviceName() : QString();
}

void CrossDeviceSyncManager::start()
{
    if (m_started)
        return;
    m_started = true;

    cleanUpLeftoverPreviews();

    if (m_deps.kvs) {
        connect(m_deps.kvs, &CloudKeyValueStore::externalChange, this, [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    loadFromKVS();
                    if (m_deps.seams.ingestRelayEvents)
                        m_deps.seams.ingestRelayEvents();
                    flushPendingAppGroupCommands();
                },
                Qt::QueuedConnection);
        });
    }
    schedule(0, [this] { runInitialLoad(); });
    runAccessoryRefreshLoop();
    if (m_deps.seams.startLanServer)
        m_deps.seams.startLanServer();
    if (m_deps.notifications) {
        m_deps.notifications->observe(QString::fromLatin1(micMuteChangedNotification), this, [this](const QVariantMap&) {
            QMetaObject::invokeMethod(this, [this] { micMuteStateDidChange(); }, Qt::QueuedConnection);
        });
        m_deps.notifications->observe(QString::fromLatin1(ClipboardMonitor::updatedNotification), this,
                                      [this](const QVariantMap&) {
                                          QMetaObject::invokeMethod(this, [this] { clipboardDidUpdate(); },
                                                                    Qt::QueuedConnection);
                                      });
    }
    startBackgroundPublishing();
}

void CrossDeviceSyncManager::clipboardDidUpdate()
{
    // The next publish carries the new clipboard text.
    m_lastPublish = Date::distantPast();
}

void CrossDeviceSyncManager::startBackgroundPublishing()
{
    // One publish now (the last one lies in the distant past, so it is due),
    // then a tick every 300 s.
    publishFreshSummary();
    scheduleBackgroundPublishTick();
}

void CrossDeviceSyncManager::runInitialLoad()
{
    loadFromKVS();
    if (m_deps.seams.ingestRelayEvents)
        m_deps.seams.ingestRelayEvents();
    flushPendingAppGroupCommands();
    if (m_deps.seams.startMilestoneWatchdog)
        m_deps.seams.startMilestoneWatchdog();
}

void CrossDeviceSyncManager::runAccessoryRefreshLoop()
{
    whenFinished(refreshAccessories(), this,
                [this](const QFuture<void>&) { schedule(accessoryRefreshIntervalMs, [this] { runAccessoryRefreshLoop(); }); });
}

void CrossDeviceSyncManager::scheduleBackgroundPublishTick()
{
    schedule(backgroundPublishIntervalMs, [this] {
        scheduleBackgroundPublishTick();
        backgroundPublishTick();
    });
}

// ---- state -----------------------------------------------------------------

void CrossDeviceSyncManager::setRemoteDevices(const QList<RemoteDeviceInfo>& devices)
{
    if (devices == m_remoteDevices)
        return;
    m_remoteDevices = devices;
    emit remoteDevicesChanged();
    emit ecosystemDevicesChanged();
}

void CrossDeviceSyncManager::setScreenPreview(const QString& deviceID, const ScreenPreview& preview)
{
    m_previews.insert(deviceID, preview);
    emit screenPreviewsChanged();
}

void CrossDeviceSyncManager::clearScreenPreview(const QString& deviceID)
{
    m_previews.remove(deviceID);
    emit screenPreviewsChanged();
}

void CrossDeviceSyncManager::markCloudPreviewRecordCompleted(const QString& recordName)
{
    if (m_completedPreviewRecords.size() >= maxCompletedPreviewRecords && !m_completedPreviewRecords.contains(recordName))
        m_completedPreviewRecords.erase(m_completedPreviewRecords.begin());
    m_completedPreviewRecords.insert(recordName);
    emit cloudPreviewRecordsChanged();
}

// ---- publishing ------------------------------------------------------------

bool CrossDeviceSyncManager::isDueForCrossDevicePublish() const
{
    const double interval = seconds(CrossDeviceSyncPreference::interval(*m_deps.settings));
    return m_deps.clock().secondsSince(m_lastPublish) >= interval;
}

void CrossDeviceSyncManager::publishLocalTelemetry(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                                   const std::optional<NetworkUsageRollup>& networkRollup, bool force)
{
    const Date now = m_deps.clock();
    std::optional<int> percentage;
    bool charging = false;
    if (snapshot.battery) {
        percentage = snapshot.battery->percentage();
        charging = snapshot.battery->isCharging();
    }
    const bool chargingChanged = m_lastPublishedIsCharging && *m_lastPublishedIsCharging != charging;
    const bool percentageChanged =
        percentage && m_lastPublishedBatteryPercentage && std::abs(*percentage - *m_lastPublishedBatteryPercentage) >= 2;
    const double interval = seconds(CrossDeviceSyncPreference::interval(*m_deps.settings));
    const bool due = now.secondsSince(m_lastPublish) >= interval;
    if (!force && !chargingChanged && !percentageChanged && !due)
        return;

    // Counted as done before the record is built: a publish whose encoding
    // fails is not retried before the next trigger.
    m_lastPublish = now;
    m_lastPublishedBatteryPercentage = percentage;
    m_lastPublishedIsCharging = charging;

    const std::optional<QByteArray> text = wire::encodeRecord(makeLocalSummary(snapshot, systemInfo, networkRollup).toJson());
    if (!text || !m_deps.kvs)
        return;
    m_deps.kvs->set(QString::fromLatin1(deviceKeyPrefix) + m_deps.localDeviceID, QString::fromUtf8(*text));
    m_deps.kvs->synchronize();
}

RemoteDeviceInfo CrossDeviceSyncManager::makeLocalSummary(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                                          const std::optional<NetworkUsageRollup>& networkRollup) const
{
    RemoteDeviceInfo info;
    info.id = m_deps.localDeviceID;
    info.name = localDeviceDisplayName();
    info.deviceType = QStringLiteral("mac");
    info.model = systemInfo.model;
    info.osVersion = systemInfo.osVersion;
    if (snapshot.battery) {
        info.batteryPercentage = snapshot.battery->percentage();
        info.isCharging = snapshot.battery->isCharging();
    }
    if (snapshot.cpu)
        info.cpuLoad = snapshot.cpu->busy();
    if (snapshot.memory) {
        info.ramUsageFraction = snapshot.memory->usedFraction();
        info.memoryActiveBytes = snapshot.memory->active;
        info.memoryWiredBytes = snapshot.memory->wired;
    }
    if (snapshot.disk) {
        info.diskFreeBytes = snapshot.disk->free;
        info.diskTotalBytes = snapshot.disk->total;
    }
    if (snapshot.network) {
        info.networkDownloadBytesPerSecond = snapshot.network->downloadBytesPerSecond;
        info.networkUploadBytesPerSecond = snapshot.network->uploadBytesPerSecond;
    }
    if (networkRollup) {
        info.networkTodayBytes = networkRollup->today;
        info.networkYesterdayBytes = networkRollup->yesterday;
        info.networkLast7DaysBytes = networkRollup->last7Days;
        info.networkLast30DaysBytes = networkRollup->last30Days;
    }
    info.isTetheredUSB = false;
    info.isKeepAwakeActive = m_deps.isKeepAwakeActive ? m_deps.isKeepAwakeActive() : false;
    if (m_deps.readOutputAudioState) {
        const MacOutputAudioState audio = m_deps.readOutputAudioState();
        info.outputVolume = audio.volume;
        info.isOutputMuted = audio.isMuted;
    }
    info.isMicMuted = m_deps.isMicMuted ? m_deps.isMicMuted() : false;
    info.displays = localDisplayInfos();
    info.latestClipboard = makeLocalClipboardEntry();
    if (m_deps.lanEndpoint) {
        const LanEndpoint lan = m_deps.lanEndpoint();
        if (lan.port)
            info.lanServicePort = *lan.port;
        info.lanAuthToken = lan.authToken;
    }
    if (m_deps.wakeMACAddress)
        info.wakeMACAddress = m_deps.wakeMACAddress();
    if (m_deps.localIPv4)
        info.lastLocalIPv4 = m_deps.localIPv4();
    info.lastUpdated = m_deps.clock();
    return info;
}

std::optional<RemoteClipboardEntry> CrossDeviceSyncManager::makeLocalClipboardEntry() const
{
    if (!m_deps.clipboard)
        return std::nullopt;
    const ClipboardContent content = m_deps.clipboard->read();
    if (!content.plainText || content.plainText->isEmpty())
        return std::nullopt;
    const QString& text = *content.plainText;
    if (ClipboardZeroLeakFilter::isSensitive(std::nullopt, content.types, text))
        return std::nullopt;
    // A short run without spaces reads like a password: never sent to other devices.
    if (ClipboardMonitor::classifyTextType(text) == ClipboardItemType::credential)
        return std::nullopt;
    return RemoteClipboardEntry{QUuid::createUuid(), graphemes::leading(text, clipboardTextLimit), m_deps.localDeviceID,
                                localDeviceDisplayName(), m_deps.clock()};
}

QFuture<void> CrossDeviceSyncManager::publishFreshSummary()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const QFuture<TelemetrySnapshot> snapshot = m_deps.snapshotNow ? m_deps.snapshotNow() : readyFuture(TelemetrySnapshot{});
    whenFinished(snapshot, this, [this, promise](const QFuture<TelemetrySnapshot>& taken) {
        if (taken.isCanceled() || taken.resultCount() == 0) {
            promise->finish();
            return;
        }
        const TelemetrySnapshot current = taken.result();
        const QFuture<std::optional<NetworkUsageRollup>> rollup = networkUsageRollupForPublishing();
        whenFinished(rollup, this, [this, promise, current](const QFuture<std::optional<NetworkUsageRollup>>& read) {
            std::optional<NetworkUsageRollup> totals;
            if (!read.isCanceled() && read.resultCount() > 0)
                totals = read.result();
            publishLocalTelemetry(current, m_deps.systemInfo, totals, false);
            promise->finish();
        });
    });
    return promise->future();
}

QFuture<void> CrossDeviceSyncManager::backgroundPublishTick()
{
    if (m_deps.kvs)
        m_deps.kvs->synchronize();
    loadFromKVS();
    return publishFreshSummary();
}

// ---- reading the store -----------------------------------------------------

bool CrossDeviceSyncManager::acceptsSummary(const QString& keyID, const RemoteDeviceInfo& summary, Date now) const
{
    // Stored under another device's key: not what that key says it is.
    if (summary.id != keyID || !isPlainDeviceID(summary.id))
        return false;
    // Only an old summary drops out; one dated ahead (a clock that runs
    // fast) is kept.
    return now.secondsSince(summary.lastUpdated) < maxSummaryAgeSeconds;
}

void CrossDeviceSyncManager::loadFromKVS()
{
    const QVariantMap store = m_deps.kvs ? m_deps.kvs->dictionaryRepresentation() : QVariantMap();
    const Date now = m_deps.clock();
    const QString prefix = QString::fromLatin1(deviceKeyPrefix);

    QList<RemoteDeviceInfo> working;
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString keyID = it.key().mid(prefix.size());
        if (keyID == m_deps.localDeviceID || it.value().typeId() != QMetaType::QString)
            continue;
        RemoteDeviceInfo summary;
        try {
            summary = json::fromBytes<RemoteDeviceInfo>(it.value().toString().toUtf8());
        } catch (const DecodeError&) {
            continue;
        }
        if (!acceptsSummary(keyID, summary, now))
            continue;
        summary.model = displayModel(summary.model);
        working.append(summary);
    }

    // A phone attached by USB replaces its own synced summary (by name: the
    // phone's summary does not carry the identifier USB gives it).
    const QList<ConnectedDeviceInfo> attached = m_deps.usbDevices ? m_deps.usbDevices() : QList<ConnectedDeviceInfo>();
    for (const ConnectedDeviceInfo& device : attached) {
        RemoteDeviceInfo usb;
        usb.id = QStringLiteral("usb_") + device.id;
        usb.name = device.deviceName;
        usb.model = device.productType;
        usb.deviceType = device.productType.contains(QLatin1String("iPad")) ? QStringLiteral("ipad") : QStringLiteral("iphone");
        usb.osVersion = QStringLiteral("iOS ") + device.productVersion;
        if (device.batteryPercentage)
            usb.batteryPercentage = *device.batteryPercentage;
        usb.isCharging = true;
        usb.isTetheredUSB = true;
        usb.lastUpdated = now;
        auto same = std::find_if(working.begin(), working.end(),
                                 [&](const RemoteDeviceInfo& d) { return d.name == device.deviceName; });
        if (same != working.end())
            *same = usb;
        else
            working.append(usb);
    }

    // One record per id, the newest (equal times keep the first met).
    QList<RemoteDeviceInfo> devices;
    for (const RemoteDeviceInfo& candidate : std::as_const(working)) {
        auto kept = std::find_if(devices.begin(), devices.end(),
                                 [&](const RemoteDeviceInfo& d) { return d.id == candidate.id; });
        if (kept == devices.end())
            devices.append(candidate);
        else if (candidate.lastUpdated > kept->lastUpdated)
            *kept = candidate;
    }
    std::sort(devices.begin(), devices.end(),
              [](const RemoteDeviceInfo& a, const RemoteDeviceInfo& b) { return a.id < b.id; });
    setRemoteDevices(devices);

    QList<SharedMacTarget> targets;
    for (const RemoteDeviceInfo& device : std::as_const(m_remoteDevices)) {
        if (device.deviceType.toLower() == QLatin1String("mac"))
            targets.append({device.id, device.name, device.isKeepAwakeActive.value_or(false), device.lastUpdated});
    }
    // No machine in sight keeps the file other programs read as it was.
    if (!targets.isEmpty() && m_deps.writer)
        SharedMacTargetsStore::write(*m_deps.writer, targets);

    processRemoteCommandEntries(store);
    publishDevicesSnapshot();
}

// ---- the device list -------------------------------------------------------

QFuture<void> CrossDeviceSyncManager::refreshAccessories()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const QFuture<std::optional<BatterySample>> battery =
        m_deps.readLocalBattery ? m_deps.readLocalBattery() : readyFuture(std::optional<BatterySample>());
    whenFinished(battery, this, [this, promise](const QFuture<std::optional<BatterySample>>& read) {
        const std::optional<BatterySample> local =
            !read.isCanceled() && read.resultCount() > 0 ? read.result() : std::nullopt;
        if (local != m_localBattery) {
            m_localBattery = local;
            emit ecosystemDevicesChanged();
        }
        const QFuture<QList<EcosystemDeviceItem>> accessories = readBluetoothEcosystemDevices();
        whenFinished(accessories, this, [this, promise](const QFuture<QList<EcosystemDeviceItem>>& found) {
            const QList<EcosystemDeviceItem> list =
                !found.isCanceled() && found.resultCount() > 0 ? found.result() : QList<EcosystemDeviceItem>();
            if (list != m_cachedBluetoothDevices) {
                m_cachedBluetoothDevices = list;
                emit cachedBluetoothDevicesChanged();
                emit ecosystemDevicesChanged();
            }
            publishDevicesSnapshot();
            promise->finish();
        });
    });
    return promise->future();
}

QFuture<QList<EcosystemDeviceItem>> CrossDeviceSyncManager::readBluetoothEcosystemDevices() const
{
    return m_deps.readBluetoothDevices ? m_deps.readBluetoothDevices() : readyFuture(QList<EcosystemDeviceItem>());
}

QFuture<std::optional<NetworkUsageRollup>> CrossDeviceSyncManager::networkUsageRollupForPublishing() const
{
    return m_deps.networkRollup ? m_deps.networkRollup() : readyFuture(std::optional<NetworkUsageRollup>());
}

QList<EcosystemDeviceItem> CrossDeviceSyncManager::allEcosystemDevices() const
{
    const Date now = m_deps.clock();
    const EcosystemDeviceItem local =
        EcosystemDeviceList::localItem(localDeviceDisplayName(), m_deps.systemInfo.model, m_localBattery, now);
    QList<EcosystemDeviceItem> synced;
    for (const RemoteDeviceInfo& device : m_remoteDevices) {
        if (device.id == QLatin1String(EcosystemDeviceList::localDeviceID) || device.id == m_deps.localDeviceID)
            continue;
        synced.append(EcosystemDeviceList::syncedItem(device, now, m_deps.zone));
    }
    return EcosystemDeviceList::merge(local, m_cachedBluetoothDevices, synced);
}

void CrossDeviceSyncManager::publishDevicesSnapshot()
{
    const QList<EcosystemDeviceItem> devices = allEcosystemDevices();
    if (m_deps.evaluateChargeLimits)
        m_deps.evaluateChargeLimits(devices);
    const QList<SharedDeviceBattery> list = SharedDevicesSnapshot::flatten(devices);
    // The first pass always writes, even an empty list (a desktop without a
    // battery and no accessories): the widgets then know there is nothing to show.
    if (m_devicesPublished && list == m_lastPublishedDevices)
        return;
    m_devicesPublished = true;
    m_lastPublishedDevices = list;
    // A failed write is not retried for an unchanged list: the next change writes again.
    if (m_deps.writer)
        SharedDevicesSnapshot::write(*m_deps.writer, list, m_deps.clock());
    const Date now = m_deps.clock();
    if (now.secondsSince(m_lastWidgetReload) < widgetReloadIntervalSeconds)
        return;
    m_lastWidgetReload = now;
    if (m_deps.widgets) {
        m_deps.widgets->reloadTimelines(QString::fromLatin1(devicesLockScreenWidgetKind));
        m_deps.widgets->reloadTimelines(QString::fromLatin1(multiDeviceBatteryWidgetKind));
    }
}

QList<RemoteDisplayInfo> CrossDeviceSyncManager::localDisplayInfos() const
{
    const std::optional<QString> backlight =
        m_deps.builtInDisplayBacklight ? m_deps.builtInDisplayBacklight() : std::nullopt;
    const std::optional<double> brightness =
        backlight && m_deps.builtInBrightness ? m_deps.builtInBrightness() : std::nullopt;
    const QList<ExternalDisplayControlItem> externals =
        m_deps.externalDisplays ? m_deps.externalDisplays() : QList<ExternalDisplayControlItem>();
    return LocalDisplayInfos::build(backlight, brightness, externals);
}

// ---- acknowledgements ------------------------------------------------------

void CrossDeviceSyncManager::micMuteStateDidChange()
{
    m_lastPublish = Date::distantPast();
    const bool muted = m_deps.isMicMuted ? m_deps.isMicMuted() : false;
    // A microphone command under way answers with the state itself; one that
    // just answered with this very state needs no second report.
    if (m_micCommandsRunning > 0)
        return;
    if (m_latestAckAnsweredMicCommand) {
        const auto latest = m_latestAcks.constFind(m_deps.localDeviceID);
        if (latest != m_latestAcks.cend() && latest->isMicMuted == muted)
            return;
    }
    RemoteCommandAck ack;
    ack.commandID = QUuid::createUuid();
    ack.action = RemoteCommandAction::toggleMicMute;
    ack.executedAt = m_deps.clock();
    ack.resultMessage = muted ? QStringLiteral("Microphone muted") : QStringLiteral("Microphone live");
    ack.isKeepAwakeActive = m_deps.isKeepAwakeActive ? m_deps.isKeepAwakeActive() : false;
    ack.isMicMuted = muted;
    ack.transportChannel = QStringLiteral("icloud");
    recordAndPublishAck(ack);
}

void CrossDeviceSyncManager::recordAndPublishAck(const RemoteCommandAck& ack)
{
    m_latestAckAnsweredMicCommand = false;
    m_latestAcks.insert(m_deps.localDeviceID, ack);
    emit latestRemoteAcksChanged();
    writeAck(ack);
    if (ack.screenPreviewJPEGData)
        schedule(inlinePreviewLifetimeMs, [this, ack] { stripPreviewFromPublishedAck(ack); });
}

void CrossDeviceSyncManager::writeAck(const RemoteCommandAck& ack)
{
    const std::optional<QByteArray> text = wire::encodeRecord(ack.toJson());
    if (!text || !m_deps.kvs)
        return;
    m_deps.kvs->set(ackKey(m_deps.localDeviceID), QString::fromUtf8(*text));
    m_deps.kvs->synchronize();
}

void CrossDeviceSyncManager::stripPreviewFromPublishedAck(const RemoteCommandAck& ack)
{
    const auto latest = m_latestAcks.constFind(m_deps.localDeviceID);
    if (latest != m_latestAcks.cend() && latest->commandID != ack.commandID)
        return;
    RemoteCommandAck stripped = ack;
    stripped.screenPreviewJPEGData.reset();
    stripped.screenPreviewCloudAssetRecordName.reset();
    // In memory this computer's acknowledgement keeps its image.
    writeAck(stripped);
}

// ---- remote commands -------------------------------------------------------

bool CrossDeviceSyncManager::shouldExecuteCommand(const RemoteCommandEnvelope& envelope, const QString& localDeviceID,
                                                  const QString& localDeviceName,
                                                  const QSet<QString>& alreadyExecutedIDs, Date now,
                                                  double maxAgeSeconds)
{
    // The identifier decides; a name (which two machines may share) only
    // stands in when the sender knew no identifier.
    const bool forUs = envelope.targetDeviceID.isEmpty()
        ? !localDeviceName.isEmpty() && envelope.targetDeviceName == localDeviceName
        : envelope.targetDeviceID == localDeviceID;
    if (!forUs)
        return false;
    const double age = now.secondsSince(envelope.issuedAt);
    const double limit =
        requiresShortTTL(envelope.action) ? std::min(shortLivedCommandMaxAgeSeconds, maxAgeSeconds) : maxAgeSeconds;
    // Written so that an age that is not a number is refused.
    if (!(age >= -commandClockSkewSeconds && age <= limit))
        return false;
    return !alreadyExecutedIDs.contains(commandIDText(envelope.commandID));
}

QStringList CrossDeviceSyncManager::executedCommandIDs() const
{
    if (!m_deps.settings)
        return m_executedWithoutSettings;
    return m_deps.settings->stringList(QString::fromLatin1(executedCommandStorageKey));
}

bool CrossDeviceSyncManager::acceptRemoteCommand(const RemoteCommandEnvelope& envelope, Date now, double maxAgeSeconds)
{
    QStringList ids = executedCommandIDs();
    const QSet<QString> executed(ids.cbegin(), ids.cend());
    if (!shouldExecuteCommand(envelope, m_deps.localDeviceID, localDeviceDisplayName(), executed, now, maxAgeSeconds))
        return false;

    const QString id = commandIDText(envelope.commandID);
    ids.append(id);
    if (!m_deps.settings) {
        m_executedWithoutSettings = ids.mid(std::max<qsizetype>(0, ids.size() - executedCommandsKept));
        return true;
    }
    const QString timesKey = QString::fromLatin1(executedCommandTimesKey);
    QHash<QString, double> times = readAcceptanceTimes(m_deps.settings->stringList(timesKey));
    times.insert(id, now.secondsSinceReferenceDate());

    // The newest 50 stay; an older identifier stays while its command could
    // still be accepted, so a replay inside the window is never run twice.
    QStringList kept;
    const qsizetype newestFrom = ids.size() - executedCommandsKept;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto accepted = times.constFind(ids.at(i));
        const bool inWindow = accepted != times.cend()
            && now.secondsSinceReferenceDate() - *accepted < executedCommandRetentionSeconds;
        if (i >= newestFrom || inWindow)
            kept.append(ids.at(i));
    }
    if (kept.size() > executedCommandsHardCap)
        kept = kept.mid(kept.size() - executedCommandsHardCap);
    QStringList keptTimes;
    for (const QString& keptID : std::as_const(kept)) {
        if (const auto accepted = times.constFind(keptID); accepted != times.cend())
            keptTimes.append(keptID + QLatin1Char(' ') + QString::number(*accepted, 'f', 3));
    }
    m_deps.settings->setValue(QString::fromLatin1(executedCommandStorageKey), kept);
    m_deps.settings->setValue(timesKey, keptTimes);
    return true;
}

bool CrossDeviceSyncManager::isForThisComputer(const RemoteCommandEnvelope& envelope) const
{
    if (!envelope.targetDeviceID.isEmpty())
        return envelope.targetDeviceID == m_deps.localDeviceID;
    const QString name = localDeviceDisplayName();
    return !name.isEmpty() && envelope.targetDeviceName == name;
}

bool CrossDeviceSyncManager::writeRemoteCommand(const RemoteCommandEnvelope& envelope)
{
    // A value JSON cannot spell (a number that is not finite) is not sent.
    const std::optional<QByteArray> text = wire::encodeRecord(envelope.toJson());
    if (!text || !m_deps.kvs)
        return false;
    m_deps.kvs->set(commandKey(envelope.targetDeviceID), QString::fromUtf8(*text));
    return true;
}

RemoteCommandEnvelope CrossDeviceSyncManager::sendRemoteCommand(RemoteCommandAction action,
                                                                std::optional<double> numericValue,
                                                                std::optional<QString> textPayload,
                                                                std::optional<quint32> targetDisplayID,
                                                                const RemoteDeviceInfo& target)
{
    RemoteCommandEnvelope envelope;
    envelope.commandID = QUuid::createUuid();
    envelope.targetDeviceID = target.id;
    envelope.targetDeviceName = target.name;
    envelope.senderDeviceName = localDeviceDisplayName();
    envelope.action = action;
    envelope.numericValue = numericValue;
    envelope.textPayload = std::move(textPayload);
    envelope.targetDisplayID = targetDisplayID;
    envelope.issuedAt = m_deps.clock();
    if (writeRemoteCommand(envelope))
        m_deps.kvs->synchronize();
    return envelope;
}

void CrossDeviceSyncManager::processRemoteCommandEntries()
{
    processRemoteCommandEntries(m_deps.kvs ? m_deps.kvs->dictionaryRepresentation() : QVariantMap());
}

void CrossDeviceSyncManager::processRemoteCommandEntries(const QVariantMap& store)
{
    ingestAcknowledgements(store);
    ingestCommands(store);
}

void CrossDeviceSyncManager::ingestCommands(const QVariantMap& store)
{
    const Date now = m_deps.clock();
    const QString prefix = QString::fromLatin1(remoteCommandKeyPrefix);
    // Which machine a command is for is read from the command, never from its key.
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        if (!it.key().startsWith(prefix) || it.value().typeId() != QMetaType::QString)
            continue;
        RemoteCommandEnvelope envelope;
        try {
            envelope = json::fromBytes<RemoteCommandEnvelope>(it.value().toString().toUtf8());
        } catch (const DecodeError&) {
            continue; // acknowledgements end here too
        }
        if (!acceptRemoteCommand(envelope, now, remoteCommandMaxAgeSeconds))
            continue;
        // Each command runs in its own task; the pass does not wait for it.
        QMetaObject::invokeMethod(this, [this, envelope] { executeAcceptedCommand(envelope); }, Qt::QueuedConnection);
    }
}

QFuture<RemoteCommandAck> CrossDeviceSyncManager::executeRemoteCommand(const RemoteCommandEnvelope& envelope,
                                                                       const QString& transportChannel)
{
    const bool micCommand = envelope.action == RemoteCommandAction::toggleMicMute;
    if (micCommand)
        ++m_micCommandsRunning;
    QFuture<RemoteCommandAck> running = m_executor->execute(envelope, transportChannel);
    if (!micCommand)
        return running;
    auto promise = std::make_shared<QPromise<RemoteCommandAck>>();
    promise->start();
    whenFinished(running, this, [this, promise](const QFuture<RemoteCommandAck>& done) {
        --m_micCommandsRunning;
        if (!done.isCanceled() && done.resultCount() > 0)
            promise->addResult(done.result());
        promise->finish();
    });
    return promise->future();
}

void CrossDeviceSyncManager::executeAcceptedCommand(const RemoteCommandEnvelope& envelope)
{
    whenFinished(executeRemoteCommand(envelope, QString::fromLatin1(RemoteCommandExecutor::icloudChannel)), this,
                 [this](const QFuture<RemoteCommandAck>& done) {
                     if (done.isCanceled() || done.resultCount() == 0)
                         return;
                     const RemoteCommandAck ack = done.result();
                     recordAndPublishAck(ack);
                     m_latestAckAnsweredMicCommand = ack.action == RemoteCommandAction::toggleMicMute;
                 });
}

void CrossDeviceSyncManager::ingestDirectCloudCommand(const RemoteCommandEnvelope& envelope)
{
    if (acceptRemoteCommand(envelope, m_deps.clock(), remoteCommandMaxAgeSeconds))
        executeAcceptedCommand(envelope);
}

RemoteCommandAck CrossDeviceSyncManager::unavailableAck(const RemoteCommandEnvelope& envelope, Date now)
{
    RemoteCommandAck ack;
    ack.commandID = envelope.commandID;
    ack.action = envelope.action;
    ack.executedAt = now;
    ack.resultMessage = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync manager unavailable"));
    return ack;
}

QFuture<RemoteCommandAck> CrossDeviceSyncManager::handleLANCommand(const RemoteCommandEnvelope& envelope)
{
    const Date now = m_deps.clock();
    if (!acceptRemoteCommand(envelope, now, lanCommandMaxAgeSeconds)) {
        // Other target, too old, too far ahead or already run: one answer for all.
        RemoteCommandAck ack;
        ack.commandID = envelope.commandID;
        ack.action = envelope.action;
        ack.executedAt = now;
        ack.resultMessage = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Command expired or already executed"));
        ack.isKeepAwakeActive = m_deps.isKeepAwakeActive ? m_deps.isKeepAwakeActive() : false;
        ack.isMicMuted = m_deps.isMicMuted ? m_deps.isMicMuted() : false;
        ack.transportChannel = QString::fromLatin1(RemoteCommandExecutor::lanChannel);
        return QtFuture::makeReadyFuture(ack);
    }
    auto promise = std::make_shared<QPromise<RemoteCommandAck>>();
    promise->start();
    whenFinished(executeRemoteCommand(envelope, QString::fromLatin1(RemoteCommandExecutor::lanChannel)), this,
                 [this, promise](const QFuture<RemoteCommandAck>& done) {
                     if (!done.isCanceled() && done.resultCount() > 0) {
                         const RemoteCommandAck ack = done.result();
                         // In memory only: the LAN answer is not written to the store.
                         m_latestAcks.insert(m_deps.localDeviceID, ack);
                         m_latestAckAnsweredMicCommand = ack.action == RemoteCommandAction::toggleMicMute;
                         emit latestRemoteAcksChanged();
                         promise->addResult(ack);
                     }
                     promise->finish();
                 });
    return promise->future();
}

CrossDeviceSyncManager::LanCommandHandler CrossDeviceSyncManager::lanCommandHandler()
{
    return [self = QPointer<CrossDeviceSyncManager>(this), clock = m_deps.clock](const RemoteCommandEnvelope& envelope) {
        if (!self)
            return QtFuture::makeReadyFuture(unavailableAck(envelope, clock()));
        // A manager that goes while the command runs answers the same way.
        return self->handleLANCommand(envelope).onCanceled(
            [envelope, clock] { return unavailableAck(envelope, clock()); });
    };
}

void CrossDeviceSyncManager::flushPendingAppGroupCommands()
{
    // A second copy of the program has no writer and leaves the queue alone.
    if (!m_deps.writer)
        return;
    const QList<PendingAppGroupMacCommand> pending = SharedPendingMacCommandQueue::dequeueAll(*m_deps.writer);
    if (pending.isEmpty())
        return;
    bool oursForwarded = false;
    for (const PendingAppGroupMacCommand& command : pending) {
        RemoteCommandEnvelope envelope;
        envelope.commandID = command.id;
        envelope.targetDeviceID = command.targetDeviceID;
        envelope.targetDeviceName = command.targetDeviceName;
        envelope.senderDeviceName = localDeviceDisplayName();
        envelope.action = command.action;
        envelope.issuedAt = command.queuedAt;
        if (writeRemoteCommand(envelope) && isForThisComputer(envelope))
            oursForwarded = true;
    }
    if (m_deps.kvs)
        m_deps.kvs->synchronize();
    // Our own writes raise no change event: run what is ours now, while a
    // short-lived command is still fresh.
    if (oursForwarded)
        processRemoteCommandEntries();
}

// ---- acknowledgements from the store ----------------------------------------

void CrossDeviceSyncManager::ingestAcknowledgements(const QVariantMap& store)
{
    const QString prefix = QString::fromLatin1(remoteAckKeyPrefix);
    QHash<QString, RemoteCommandAck> merged = m_latestAcks;
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        if (!it.key().startsWith(prefix) || it.value().typeId() != QMetaType::QString)
            continue;
        const QString device = it.key().mid(prefix.size());
        RemoteCommandAck ack;
        try {
            ack = json::fromBytes<RemoteCommandAck>(it.value().toString().toUtf8());
        } catch (const DecodeError&) {
            continue;
        }
        if (const auto held = merged.constFind(device); held != merged.cend() && held->executedAt > ack.executedAt)
            continue; // older than what we hold: changes nothing, previews included
        merged.insert(device, ack);

        const auto stored = m_previews.constFind(device);
        const bool previewIsOlder = stored == m_previews.cend() || !(stored->capturedAt > ack.executedAt);
        if (ack.screenPreviewJPEGData && !ack.screenPreviewJPEGData->isEmpty()) {
            if (previewIsOlder)
                setScreenPreview(device, {*ack.screenPreviewJPEGData, ack.executedAt});
            continue;
        }
        const QString name = ack.screenPreviewCloudAssetRecordName.value_or(QString());
        if (name.isEmpty() || m_inFlightPreviewRecords.contains(name) || m_completedPreviewRecords.contains(name)
            || !previewIsOlder)
            continue;
        m_inFlightPreviewRecords.insert(name);
        emit cloudPreviewRecordsChanged();
        const Date capturedAt = ack.executedAt;
        QMetaObject::invokeMethod(
            this, [this, device, name, capturedAt] { ingestCloudScreenPreview(device, name, capturedAt); },
            Qt::QueuedConnection);
    }
    if (merged != m_latestAcks) {
        m_latestAcks = merged;
        emit latestRemoteAcksChanged();
    }
}

void CrossDeviceSyncManager::ingestCloudScreenPreview(const QString& deviceID, const QString& recordName, Date capturedAt)
{
    whenFinished(fetchCloudScreenPreview(recordName), this,
                 [this, deviceID, recordName, capturedAt](const QFuture<std::optional<QByteArray>>& fetched) {
                     // Failed or not, the name is done with while it is remembered.
                     m_inFlightPreviewRecords.remove(recordName);
                     markCloudPreviewRecordCompleted(recordName);
                     const std::optional<QByteArray> image =
                         !fetched.isCanceled() && fetched.resultCount() > 0 ? fetched.result() : std::nullopt;
                     if (image && !image->isEmpty())
                         setScreenPreview(deviceID, {*image, capturedAt});
                 });
}

// ---- screen previews -------------------------------------------------------

bool CrossDeviceSyncManager::isRunningUnderTests() const
{
    return !m_deps.records || qobject_cast<NullCloudRecordStore*>(m_deps.records) != nullptr;
}

void CrossDeviceSyncManager::rememberPendingPreviewRecord(const QString& name, bool pending)
{
    if (!m_deps.settings)
        return;
    const QString key = QString::fromLatin1(pendingPreviewRecordsKey);
    QStringList names = m_deps.settings->stringList(key);
    const bool listed = names.contains(name);
    if (pending == listed)
        return;
    if (pending)
        names.append(name);
    else
        names.removeAll(name);
    if (names.isEmpty())
        m_deps.settings->remove(key);
    else
        m_deps.settings->setValue(key, names);
}

void CrossDeviceSyncManager::cleanUpLeftoverPreviews()
{
    // Records a run saved and could not delete before it ended.
    if (!isCloudKitDisabledForProcess() && m_deps.settings) {
        const QStringList leftovers = m_deps.settings->stringList(QString::fromLatin1(pendingPreviewRecordsKey));
        for (const QString& name : leftovers) {
            whenFinished(m_deps.records->deleteRecord(name), this, [this, name](const QFuture<void>& deleted) {
                // Kept for the next start while the store could not be reached.
                const auto failure = requestFailure(deleted);
                if (!failure || *failure == CloudRecordError::Code::unknownItem)
                    rememberPendingPreviewRecord(name, false);
            });
        }
    }
    // The acknowledgement an earlier run published with its image inline.
    if (!m_deps.kvs)
        return;
    const std::optional<QString> stored = m_deps.kvs->string(ackKey(m_deps.localDeviceID));
    if (!stored)
        return;
    try {
        const auto published = json::fromBytes<RemoteCommandAck>(stored->toUtf8());
        if (published.screenPreviewJPEGData || published.screenPreviewCloudAssetRecordName) {
            RemoteCommandAck stripped = published;
            stripped.screenPreviewJPEGData.reset();
            stripped.screenPreviewCloudAssetRecordName.reset();
            writeAck(stripped);
        }
    } catch (const DecodeError&) {
    }
}

std::optional<QString> CrossDeviceSyncManager::writePreviewFile(const QByteArray& jpeg) const
{
    if (m_deps.previewFolder.isEmpty())
        return std::nullopt;
    const QByteArray folder = QFile::encodeName(m_deps.previewFolder);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // The folder must be ours and private: never write through a link or
    // into a folder another user can read.
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return std::nullopt;
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.constData(), 0700) != 0)
        return std::nullopt;

    QByteArray path = folder + "/screenpreview-XXXXXX.jpg";
    const int fd = ::mkstemps(path.data(), 4); // made 0600, a name no one else holds
    if (fd < 0)
        return std::nullopt;
    qsizetype written = 0;
    while (written < jpeg.size()) {
        const ssize_t n = ::write(fd, jpeg.constData() + written, static_cast<size_t>(jpeg.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool complete = written == jpeg.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete) {
        ::unlink(path.constData());
        return std::nullopt;
    }
    return QFile::decodeName(path);
}

QFuture<std::optional<QString>> CrossDeviceSyncManager::uploadScreenPreview(const QByteArray& jpeg,
                                                                            const RemoteCommandEnvelope& envelope)
{
    if (isCloudKitDisabledForProcess())
        return readyFuture(std::optional<QString>());
    const QString name = QString::fromLatin1(previewRecordPrefix) + json::uuidString(envelope.commandID);
    const std::optional<QString> file = writePreviewFile(jpeg);
    if (!file)
        return readyFuture(std::optional<QString>());

    CloudRecord record;
    record.recordType = QString::fromLatin1(previewRecordType);
    record.recordName = name;
    record.fields.insert(QStringLiteral("image"), QVariant::fromValue(CloudAsset{*file}));
    record.fields.insert(QStringLiteral("createdAt"), m_deps.clock().toDateTime());

    // Listed before the save, so a run that ends before the deletion leaves
    // the name for the next start to delete.
    rememberPendingPreviewRecord(name, true);
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    const QString path = *file;
    const auto settle = [promise, settled, path](std::optional<QString> result) {
        *settled = true;
        QFile::remove(path);
        promise->addResult(std::move(result));
        promise->finish();
    };

    whenFinished(m_deps.records->saveRecord(record), this, [this, name, settled, settle](const QFuture<void>& saved) {
        const bool ok = !requestFailure(saved);
        if (*settled) {
            // Ended after its deadline: the sender counted it as failed, so
            // nobody will ask for the record. Delete it now.
            if (ok)
                whenFinished(m_deps.records->deleteRecord(name), this, [this, name](const QFuture<void>&) {
                    rememberPendingPreviewRecord(name, false);
                });
            else
                rememberPendingPreviewRecord(name, false);
            return;
        }
        if (!ok) {
            rememberPendingPreviewRecord(name, false);
            settle(std::nullopt);
            return;
        }
        deleteScreenPreviewRecordLater(name);
        settle(name);
    });
    schedule(previewRequestTimeoutMs, [settled, settle] {
        if (!*settled)
            settle(std::nullopt);
    });
    return promise->future();
}

QFuture<std::optional<QByteArray>> CrossDeviceSyncManager::fetchCloudScreenPreview(const QString& recordName)
{
    if (isCloudKitDisabledForProcess())
        return readyFuture(std::optional<QByteArray>());
    auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    const auto settle = [promise, settled](std::optional<QByteArray> image) {
        *settled = true;
        promise->addResult(std::move(image));
        promise->finish();
    };
    whenFinished(m_deps.records->fetchRecord(recordName), this,
                [this, recordName, settled, settle](const QFuture<CloudRecord>& fetched) {
                    if (*settled)
                        return;
                    if (requestFailure(fetched) || fetched.resultCount() == 0) {
                        settle(std::nullopt);
                        return;
                    }
                    std::optional<QByteArray> image;
                    if (const std::optional<CloudAsset> asset = fetched.result().asset(QStringLiteral("image"))) {
                        // The store's private copy is read once and removed.
                        QFile file(asset->filePath);
                        if (file.open(QIODevice::ReadOnly) && file.size() <= maxPreviewImageBytes)
                            image = file.readAll();
                        file.close();
                        QFile::remove(asset->filePath);
                    }
                    // Read (or empty): the record has done its job either way.
                    m_deps.records->deleteRecord(recordName);
                    settle(image && !image->isEmpty() ? image : std::nullopt);
                });
    schedule(previewRequestTimeoutMs, [settled, settle] {
        if (!*settled)
            settle(std::nullopt);
    });
    return promise->future();
}

void CrossDeviceSyncManager::deleteScreenPreviewRecordLater(const QString& name)
{
    schedule(previewRecordLifetimeMs, [this, name] {
        // Already gone when the requester fetched it: the error is expected.
        whenFinished(m_deps.records->deleteRecord(name), this,
                    [this, name](const QFuture<void>&) { rememberPendingPreviewRecord(name, false); });
    });
}

} // namespace quorvel

#include "moc_CrossDeviceSyncManager.cpp"
