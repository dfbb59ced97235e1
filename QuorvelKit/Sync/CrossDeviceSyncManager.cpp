/*
 * Publishes this computer's summary to the shared key-value store and builds the device list from
 * the other machines' summaries, phones on USB and Bluetooth accessories. start() sets off the
 * initial load, the accessory loop and the publish tick; after that, store changes and timers
 * drive the work. A publish goes from snapshot to network totals to publishLocalTelemetry, which
 * decides whether to write. A load rebuilds m_remoteDevices, and publishDevicesSnapshot merges it
 * with the cached battery and accessories for the widgets and charge limits.
 */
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
#include "QuorvelKit/Stores/SharedComputerTargetsStore.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"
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

// Ids other devices publish under: identifiers, never anything a path or a
// key could read otherwise ("../x").
bool isPlainDeviceID(const QString& id)
{
    // The empty id is refused here because all_of below is true for an empty range. Refusing a
    // leading dot rules out "." and "..", while a dot further in, as in "mac-01.local", is
    // allowed.
    if (id.isEmpty() || id.size() > CrossDeviceSyncManager::maxDeviceIDLength || id.startsWith(QLatin1Char('.')))
        return false;
    // Compared against ASCII ranges instead of asking QChar for letters and digits, which would
    // let other scripts through. "a/b" fails on the slash.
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
    // These two names count as "not found", so the producer's own text is kept instead.
    if (name == QLatin1String("Apple Device") || name == QLatin1String("Unknown Device"))
        return model;
    return name;
}

} // namespace

QString CrossDeviceSyncManager::ackKey(const QString& deviceID)
{
    return QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + deviceID;
}

CrossDeviceSyncManager::CrossDeviceSyncManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // Must come before the context is filled: the executor gets a copy of the clock, and would get
    // an empty function if the default were set later.
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };

    RemoteCommandExecutor::Context context;
    context.clock = m_deps.clock;
    // The executor's delays go through schedule() too, so a scheduler given in the dependencies
    // drives both objects.
    context.schedule = [this](int delayMs, std::function<void()> task) { schedule(delayMs, std::move(task)); };
    context.notifications = m_deps.notifications;
    context.localDisplayInfos = [this] { return localDisplayInfos(); };
    context.makeLocalClipboardEntry = [this] { return makeLocalClipboardEntry(); };
    context.uploadScreenPreview = [this](const QByteArray& jpeg, const RemoteCommandEnvelope& envelope) {
        return uploadScreenPreview(jpeg, envelope);
    };
    // A copy, so filling in the missing readings below leaves m_deps as it was given.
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
        // A scheduler from outside may still hold the task after the manager is gone, and the
        // tasks capture the manager; the QPointer turns such a late call into nothing. The timer
        // below needs no such guard, since Qt drops a single shot whose context object was
        // destroyed.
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
    // A second call would connect the handlers again and start a second accessory loop and a
    // second publish tick.
    if (m_started)
        return;
    m_started = true;

    cleanUpLeftoverPreviews();

    if (m_deps.kvs) {
        connect(m_deps.kvs, &CloudKeyValueStore::externalChange, this, [this] {
            // Queued, so the load runs on a later turn of the manager's event loop and not inside
            // the store's signal emission. The two observers below do the same.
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
    // Without a scheduler from outside, a delay of zero still waits for the event loop, so the
    // first load runs after start() has returned.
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

// Sends nothing itself. It makes isDueForCrossDevicePublish answer true whatever the interval,
// until the next publishLocalTelemetry sets the time again.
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
    // The same order as after a change in the store: the device list is rebuilt first, then the
    // relay events are taken in, then the waiting commands are flushed. The watchdog starts only
    // here, once.
    loadFromKVS();
    if (m_deps.seams.ingestRelayEvents)
        m_deps.seams.ingestRelayEvents();
    flushPendingAppGroupCommands();
    if (m_deps.seams.startMilestoneWatchdog)
        m_deps.seams.startMilestoneWatchdog();
}

void CrossDeviceSyncManager::runAccessoryRefreshLoop()
{
    // The next round is scheduled when this one has finished, so a slow Bluetooth read delays the
    // loop and two rounds of it never overlap. The interval counts from the end of a round, not
    // from its start.
    whenFinished(refreshAccessories(), this,
                [this](const QFuture<void>&) { schedule(accessoryRefreshIntervalMs, [this] { runAccessoryRefreshLoop(); }); });
}

void CrossDeviceSyncManager::scheduleBackgroundPublishTick()
{
    schedule(backgroundPublishIntervalMs, [this] {
        // Re-armed before the work, so the time a tick takes does not push the next one back. In
        // contrast to the accessory loop, a tick does not wait for the previous publish to finish.
        scheduleBackgroundPublishTick();
        backgroundPublishTick();
    });
}

// ---- state -----------------------------------------------------------------

void CrossDeviceSyncManager::setRemoteDevices(const QList<RemoteDeviceInfo>& devices)
{
    // Loads run often and mostly for other reasons than a new list; an equal one must not make
    // listeners rebuild. The comparison takes order into account, so callers have to pass a stable
    // order.
    if (devices == m_remoteDevices)
        return;
    m_remoteDevices = devices;
    emit remoteDevicesChanged();
    // allEcosystemDevices is computed from the remote devices, so its listeners have to hear of
    // the change as well.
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
    // Keeps the set within its limit by dropping one entry for each new name. A name already
    // present drops nothing, since inserting it again does not make the set grow.
    if (m_completedPreviewRecords.size() >= maxCompletedPreviewRecords && !m_completedPreviewRecords.contains(recordName))
        m_completedPreviewRecords.erase(m_completedPreviewRecords.begin());
    m_completedPreviewRecords.insert(recordName);
    emit cloudPreviewRecordsChanged();
}

// ---- publishing ------------------------------------------------------------

bool CrossDeviceSyncManager::isDueForCrossDevicePublish() const
{
    // Read from the settings each time, so a changed choice counts at once. With 15 minutes
    // chosen, a publish is due from exactly 900 s after the last one.
    const double interval = seconds(CrossDeviceSyncPreference::interval(*m_deps.settings));
    return m_deps.clock().secondsSince(m_lastPublish) >= interval;
}

void CrossDeviceSyncManager::publishLocalTelemetry(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                                   const std::optional<NetworkUsageRollup>& networkRollup, bool force)
{
    const Date now = m_deps.clock();
    // Stays empty without a battery reading, which then can never count as a percentage change;
    // charging reads as false in that case.
    std::optional<int> percentage;
    bool charging = false;
    if (snapshot.battery) {
        percentage = snapshot.battery->percentage();
        charging = snapshot.battery->isCharging();
    }
    // Both comparisons need an earlier publish to compare with, so the first one after a start
    // goes out only because it is due or forced. A battery that vanishes while it was last
    // published as charging counts as a change.
    const bool chargingChanged = m_lastPublishedIsCharging && *m_lastPublishedIsCharging != charging;
    // Measured against the last published value, not the last reading, so a slow drift adds up:
    // after publishing 80, a reading of 79 waits and 78 goes out (80 - 78 = 2).
    const bool percentageChanged =
        percentage && m_lastPublishedBatteryPercentage && std::abs(*percentage - *m_lastPublishedBatteryPercentage) >= 2;
    const double interval = seconds(CrossDeviceSyncPreference::interval(*m_deps.settings));
    const bool due = now.secondsSince(m_lastPublish) >= interval;
    if (!force && !chargingChanged && !percentageChanged && !due)
        return;

    // Counted as done before the record is built: a publish whose encoding
    // fails is not retried before the next trigger.
    m_lastPublish = now;
    // Stored even when empty: after a publish without a battery, the next percentage has nothing
    // to be compared with and waits for another trigger.
    m_lastPublishedBatteryPercentage = percentage;
    m_lastPublishedIsCharging = charging;

    const std::optional<QByteArray> text = wire::encodeRecord(makeLocalSummary(snapshot, systemInfo, networkRollup).toJson());
    // Without a store the call ends here, with the publish time already moved on, so the next one
    // is again a full interval away unless something else triggers it.
    if (!text || !m_deps.kvs)
        return;
    // One slot per device, overwritten by each publish. Readers check that the id inside the
    // summary equals the one in this key, so both must come from localDeviceID.
    m_deps.kvs->set(QString::fromLatin1(deviceKeyPrefix) + m_deps.localDeviceID, QString::fromUtf8(*text));
    m_deps.kvs->synchronize();
}

RemoteDeviceInfo CrossDeviceSyncManager::makeLocalSummary(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                                          const std::optional<NetworkUsageRollup>& networkRollup) const
{
    // Starts from a default record and fills in what was sampled; a part missing from the snapshot
    // leaves its fields at their defaults instead of sending made-up zeros.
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
        info.diskUsedBytes = snapshot.disk->used();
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
    // Being on a cable is for the reading machine to say: loadFromKVS sets this flag for phones on
    // its own USB list.
    info.isTetheredUSB = false;
    info.isKeepAwakeActive = m_deps.isKeepAwakeActive ? m_deps.isKeepAwakeActive() : false;
    if (m_deps.readOutputAudioState) {
        const OutputAudioState audio = m_deps.readOutputAudioState();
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
    // Readers measure the summary's age from this time and drop it once it is too old, so it must
    // be the time of this record and not that of an earlier reading.
    info.lastUpdated = m_deps.clock();
    return info;
}

std::optional<RemoteClipboardEntry> CrossDeviceSyncManager::makeLocalClipboardEntry() const
{
    if (!m_deps.clipboard)
        return std::nullopt;
    const ClipboardContent content = m_deps.clipboard->read();
    // An image or an empty clipboard gives no entry, and the summary goes out without one.
    if (!content.plainText || content.plainText->isEmpty())
        return std::nullopt;
    const QString& text = *content.plainText;
    if (ClipboardZeroLeakFilter::isSensitive(std::nullopt, content.types, text))
        return std::nullopt;
    // A short run without spaces reads like a password: never sent to other devices.
    if (ClipboardMonitor::classifyTextType(text) == ClipboardItemType::credential)
        return std::nullopt;
    // The checks above saw the whole text; only what is sent is cut. The cut counts graphemes, so
    // an emoji or accented letter made of several code units is not split. The id is new on each
    // call, so equal ids cannot be expected for the same text published twice.
    return RemoteClipboardEntry{QUuid::createUuid(), graphemes::leading(text, clipboardTextLimit), m_deps.localDeviceID,
                                localDeviceDisplayName(), m_deps.clock()};
}

QFuture<void> CrossDeviceSyncManager::publishFreshSummary()
{
    // Shared, because both nested handlers need it and a QPromise can be moved but not copied.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // Without a sampler an empty snapshot is used: the summary then still carries the name, model
    // and the other values that do not come from it.
    const QFuture<TelemetrySnapshot> snapshot = m_deps.snapshotNow ? m_deps.snapshotNow() : readyFuture(TelemetrySnapshot{});
    whenFinished(snapshot, this, [this, promise](const QFuture<TelemetrySnapshot>& taken) {
        // A cancelled or failed snapshot publishes nothing, but the promise is still finished so
        // that whoever waits on the future goes on.
        if (taken.isCanceled() || taken.resultCount() == 0) {
            promise->finish();
            return;
        }
        const TelemetrySnapshot current = taken.result();
        const QFuture<std::optional<NetworkUsageRollup>> rollup = networkUsageRollupForPublishing();
        whenFinished(rollup, this, [this, promise, current](const QFuture<std::optional<NetworkUsageRollup>>& read) {
            std::optional<NetworkUsageRollup> totals;
            // Missing totals do not stop the publish; the summary only goes out without its
            // network day figures.
            if (!read.isCanceled() && read.resultCount() > 0)
                totals = read.result();
            // Not forced, so publishLocalTelemetry may still decide against writing. A finished
            // future therefore says that the attempt is over, not that a summary was written.
            publishLocalTelemetry(current, m_deps.systemInfo, totals, false);
            promise->finish();
        });
    });
    return promise->future();
}

QFuture<void> CrossDeviceSyncManager::backgroundPublishTick()
{
    // Comes before the load, so that whatever the synchronisation brings in is seen in this tick
    // and not 300 s later.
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

// Rebuilds the list from nothing on each call, so a device whose summary was removed or has grown
// too old disappears without any extra bookkeeping. The steps are: accept the stored summaries,
// lay attached phones over them, keep one per id, sort, then pass the result on.
void CrossDeviceSyncManager::loadFromKVS()
{
    // Taken once and used for the whole pass, commands included, so devices and commands come from
    // the same state of the store. Without a store the map is empty and attached phones are still
    // listed.
    const QVariantMap store = m_deps.kvs ? m_deps.kvs->dictionaryRepresentation() : QVariantMap();
    const Date now = m_deps.clock();
    const QString prefix = QString::fromLatin1(deviceKeyPrefix);

    QList<RemoteDeviceInfo> working;
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString keyID = it.key().mid(prefix.size());
        // This computer's own summary is passed over because allEcosystemDevices adds it as the
        // local item, from live readings.
        if (keyID == m_deps.localDeviceID || it.value().typeId() != QMetaType::QString)
            continue;
        RemoteDeviceInfo summary;
        try {
            // Caught per entry: one summary that cannot be decoded costs only itself, and the loop
            // goes on with the next.
            summary = json::fromBytes<RemoteDeviceInfo>(it.value().toString().toUtf8());
        } catch (const DecodeError& error) {
            qCDebug(syncManagerLog).noquote() << "skipped the summary under" << keyID << "at" << error.path() << error.what();
            continue;
        }
        if (!acceptsSummary(keyID, summary, now))
            continue;
        // Summaries travel with the producer's raw model text; it is turned into a display name
        // only here, on the reading side.
        summary.model = displayModel(summary.model);
        working.append(summary);
    }

    // A phone attached by USB replaces its own synced summary (by name: the
    // phone's summary does not carry the identifier USB gives it).
    const QList<ConnectedDeviceInfo> attached = m_deps.usbDevices ? m_deps.usbDevices() : QList<ConnectedDeviceInfo>();
    for (const ConnectedDeviceInfo& device : attached) {
        RemoteDeviceInfo usb;
        // The prefix sets this id apart from the phone's synced one, so the pass by id further
        // down would not join the two. That is why the name has to do it here.
        usb.id = QStringLiteral("usb_") + device.id;
        usb.name = device.deviceName;
        usb.model = device.productType;
        // A product type such as "iPad13,4" gives "ipad"; whatever lacks that word is listed as an
        // iPhone.
        usb.deviceType = device.productType.contains(QLatin1String("iPad")) ? QStringLiteral("ipad") : QStringLiteral("iphone");
        usb.osVersion = QStringLiteral("iOS ") + device.productVersion;
        if (device.batteryPercentage)
            usb.batteryPercentage = *device.batteryPercentage;
        // Set without a reading: being on the cable counts as charging.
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
    // With times 100, 160 and 160 under one id, the second record stays: only a strictly later
    // time replaces the one kept.
    for (const RemoteDeviceInfo& candidate : std::as_const(working)) {
        auto kept = std::find_if(devices.begin(), devices.end(),
                                 [&](const RemoteDeviceInfo& d) { return d.id == candidate.id; });
        if (kept == devices.end())
            devices.append(candidate);
        else if (candidate.lastUpdated > kept->lastUpdated)
            *kept = candidate;
    }
    // setRemoteDevices compares lists in order, so without the sort a mere change of order would
    // look like a change of devices.
    std::sort(devices.begin(), devices.end(),
              [](const RemoteDeviceInfo& a, const RemoteDeviceInfo& b) { return a.id < b.id; });
    setRemoteDevices(devices);

    QList<SharedComputerTarget> targets;
    for (const RemoteDeviceInfo& device : std::as_const(m_remoteDevices)) {
        // The type is text from another machine, so its case is ignored. A summary that does not
        // say whether keep-awake is on counts as off.
        if (device.deviceType.toLower() == QLatin1String("mac"))
            targets.append({device.id, device.name, device.isKeepAwakeActive.value_or(false), device.lastUpdated});
    }
    // No machine in sight keeps the file other programs read as it was.
    if (!targets.isEmpty() && m_deps.writer)
        SharedComputerTargetsStore::write(*m_deps.writer, targets);

    // Called after setRemoteDevices, so the commands meet the new device list, and before the
    // snapshot is published.
    processRemoteCommandEntries(store);
    publishDevicesSnapshot();
}

// ---- the device list -------------------------------------------------------

QFuture<void> CrossDeviceSyncManager::refreshAccessories()
{
    // Reads the battery first and the accessories after it, each step storing and signalling only
    // what differs. The future finishes when both are done, which is what runAccessoryRefreshLoop
    // waits for.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const QFuture<std::optional<BatterySample>> battery =
        m_deps.readLocalBattery ? m_deps.readLocalBattery() : readyFuture(std::optional<BatterySample>());
    whenFinished(battery, this, [this, promise](const QFuture<std::optional<BatterySample>>& read) {
        // A read that was cancelled or gave no result counts as "no battery" and replaces the
        // previous reading; an old percentage is not kept.
        const std::optional<BatterySample> local =
            !read.isCanceled() && read.resultCount() > 0 ? read.result() : std::nullopt;
        if (local != m_localBattery) {
            m_localBattery = local;
            emit ecosystemDevicesChanged();
        }
        const QFuture<QList<EcosystemDeviceItem>> accessories = readBluetoothEcosystemDevices();
        whenFinished(accessories, this, [this, promise](const QFuture<QList<EcosystemDeviceItem>>& found) {
            // Likewise, a read without a result empties the accessory list instead of keeping the
            // last one.
            const QList<EcosystemDeviceItem> list =
                !found.isCanceled() && found.resultCount() > 0 ? found.result() : QList<EcosystemDeviceItem>();
            if (list != m_cachedBluetoothDevices) {
                m_cachedBluetoothDevices = list;
                emit cachedBluetoothDevicesChanged();
                emit ecosystemDevicesChanged();
            }
            // Runs even when nothing changed: the charge limits are evaluated on each pass, and
            // the snapshot does its own check before writing.
            publishDevicesSnapshot();
            promise->finish();
        });
    });
    return promise->future();
}

QFuture<QList<EcosystemDeviceItem>> CrossDeviceSyncManager::readBluetoothEcosystemDevices() const
{
    // Without a reader, a finished future with an empty list stands in, so refreshAccessories
    // needs no separate path.
    return m_deps.readBluetoothDevices ? m_deps.readBluetoothDevices() : readyFuture(QList<EcosystemDeviceItem>());
}

QFuture<std::optional<NetworkUsageRollup>> CrossDeviceSyncManager::networkUsageRollupForPublishing() const
{
    return m_deps.networkRollup ? m_deps.networkRollup() : readyFuture(std::optional<NetworkUsageRollup>());
}

QList<EcosystemDeviceItem> CrossDeviceSyncManager::allEcosystemDevices() const
{
    const Date now = m_deps.clock();
    // Uses the battery reading kept by the last refreshAccessories and does not read again, so
    // this call never waits.
    const EcosystemDeviceItem local =
        EcosystemDeviceList::localItem(localDeviceDisplayName(), m_deps.systemInfo.model, m_localBattery, now);
    QList<EcosystemDeviceItem> synced;
    for (const RemoteDeviceInfo& device : m_remoteDevices) {
        // Both ids mean this computer: the fixed one of the local item and the one it publishes
        // under. Letting either through would list it twice or give two items the same id.
        if (device.id == QLatin1String(EcosystemDeviceList::localDeviceID) || device.id == m_deps.localDeviceID)
            continue;
        synced.append(EcosystemDeviceList::syncedItem(device, now, m_deps.zone));
    }
    return EcosystemDeviceList::merge(local, m_cachedBluetoothDevices, synced);
}

void CrossDeviceSyncManager::publishDevicesSnapshot()
{
    const QList<EcosystemDeviceItem> devices = allEcosystemDevices();
    // Stands before the check for an unchanged list, so the limits are looked at on each pass and
    // not only when the widgets' list differs.
    if (m_deps.evaluateChargeLimits)
        m_deps.evaluateChargeLimits(devices);
    // The comparison below is made on this flattened form, so a change that does not reach it
    // causes no write.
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
    // Only the reload is limited here; the list has already been handed to the writer. A change
    // inside the window leaves m_lastWidgetReload alone, so the window is not extended by frequent
    // changes.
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
    // Brightness is asked for only when a built-in display was found; a machine with external
    // displays alone passes two empty values and its list of externals.
    const std::optional<double> brightness =
        backlight && m_deps.builtInBrightness ? m_deps.builtInBrightness() : std::nullopt;
    const QList<ExternalDisplayControlItem> externals =
        m_deps.externalDisplays ? m_deps.externalDisplays() : QList<ExternalDisplayControlItem>();
    return LocalDisplayInfos::build(backlight, brightness, externals);
}

} // namespace quorvel

#include "moc_CrossDeviceSyncManager.cpp"
