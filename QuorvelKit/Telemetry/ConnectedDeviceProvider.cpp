/*
 * Watches attached mobile devices on a thread of its own and keeps the newest facts about each
 * one. The bridge's callback only queues notices; run() takes them out one at a time and passes
 * them to attach() or detach(), so slow device exchanges happen on that thread with m_mutex free.
 * Results go into the shared lists under m_mutex after a look at stopRequested, so a stopped run
 * cannot refill lists that stop() has cleared. A stopped worker moves to the retired list, and its
 * thread is joined by a later start() or by the destructor.
 */
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"
#include "QuorvelKit/Telemetry/DiagnosticBreadcrumb.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>

namespace quorvel {

// One run of the notification thread, from a start() to the stop() that ends it.
struct ConnectedDeviceProvider::Worker {
    std::unique_ptr<QThread> thread;
    // Guarded by the provider's lock.
    bool stopRequested = false;
    // Whoever takes this out under the lock also resets it, so stop() and the destructor never
    // undo the same subscription twice.
    std::optional<MobileDeviceBridge::SubscriptionID> subscription;
    // The notices waiting for the thread.
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<MobileDeviceBridge::Notice> notices;
    // Once set it stays set, and it ends the loop even when notices are still queued.
    bool woken = false;
    // Atomic because run() sets it without the provider's lock while joinFinishedLocked() reads
    // it.
    std::atomic<bool> finished = false;

    // Runs in the bridge's callback, so it only queues. Notices that come after wake() are
    // dropped, since the loop will not read them any more.
    void enqueue(const MobileDeviceBridge::Notice& notice)
    {
        {
            std::lock_guard lock(queueMutex);
            if (woken)
                return;
            notices.push_back(notice);
        }
        // Notified after the inner scope has released queueMutex, so the thread does not wake only
        // to wait for that mutex.
        queueChanged.notify_one();
    }
    void wake()
    {
        {
            std::lock_guard lock(queueMutex);
            woken = true;
        }
        queueChanged.notify_one();
    }
};

namespace {

const QString connectedDeviceBatteryDomain = QStringLiteral("com.apple.mobile.battery");
const QString connectedDeviceDiskDomain = QStringLiteral("com.apple.disk_usage");
const QString connectedDeviceRelayService = QStringLiteral("com.apple.mobile.diagnostics_relay");

// Values outside the range of int are clamped rather than wrapped: 3,000,000,000 becomes
// 2,147,483,647. An absent value stays absent.
std::optional<int> connectedDeviceInt(std::optional<qint64> value)
{
    if (!value)
        return std::nullopt;
    return static_cast<int>(std::clamp<qint64>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ConnectedDeviceProvider::ConnectedDeviceProvider(MobileDeviceBridge& bridge, BridgedReadingSink saveReading,
                                                 Settings& breadcrumbs, std::function<Date()> clock)
    : m_bridge(bridge), m_saveReading(std::move(saveReading)), m_breadcrumbs(breadcrumbs), m_clock(std::move(clock))
{
}

// Ends every run, current or retired, and blocks until the threads are done. The wait is needed
// because run() uses this object's members through a plain pointer; an attach() in progress is
// allowed to finish first.
ConnectedDeviceProvider::~ConnectedDeviceProvider()
{
    QList<std::shared_ptr<Worker>> workers;
    QList<MobileDeviceBridge::SubscriptionID> subscriptions;
    {
        QMutexLocker lock(&m_mutex);
        workers = m_retired;
        if (m_worker)
            workers.append(m_worker);
        m_worker.reset();
        m_retired.clear();
        for (const auto& worker : std::as_const(workers)) {
            worker->stopRequested = true;
            if (worker->subscription)
                subscriptions.append(*worker->subscription);
            worker->subscription.reset();
        }
    }
    // The lock is released by now: the threads joined below need it to finish a notice they are
    // handling.
    for (auto subscription : std::as_const(subscriptions))
        m_bridge.unsubscribe(subscription);
    // Each thread is woken before it is joined; one asleep in run() without notices would
    // otherwise never end and the wait would hang.
    for (const auto& worker : std::as_const(workers)) {
        worker->wake();
        worker->thread->wait();
    }
}

void ConnectedDeviceProvider::setChargingCheckPublisher(std::function<void(const QString&)> publisher)
{
    // detach() copies the publisher under this same lock and posts the copy, so it can be replaced
    // while the watcher runs.
    QMutexLocker lock(&m_mutex);
    m_chargingCheck = std::move(publisher);
}

void ConnectedDeviceProvider::start()
{
    QMutexLocker lock(&m_mutex);
    joinFinishedLocked();
    // Only the step from 0 to 1 creates a worker; a second start() just raises the count to 2.
    if (m_startCount++ > 0)
        return;
    auto worker = std::make_shared<Worker>();
    // The thread's function shares ownership of the worker, which therefore outlives run() even
    // after stop() has moved it out of m_worker.
    worker->thread.reset(QThread::create([this, worker] { run(worker); }));
    worker->thread->setObjectName(QString::fromLatin1(threadName));
    m_worker = worker;
    worker->thread->start();
}

void ConnectedDeviceProvider::stop()
{
    std::shared_ptr<Worker> worker;
    std::optional<MobileDeviceBridge::SubscriptionID> subscription;
    {
        QMutexLocker lock(&m_mutex);
        // A stop() without a matching start() is ignored and the count never goes below 0. After
        // two starts the first stop() lowers it to 1 and returns; the second goes on.
        if (m_startCount == 0 || --m_startCount > 0)
            return;
        // Needs no null check: start() raises the count and sets m_worker in one locked section,
        // so a count above 0 means that there is a worker.
        worker = std::move(m_worker);
        m_worker.reset();
        worker->stopRequested = true;
        subscription = worker->subscription;
        worker->subscription.reset();
        // Cleared in the same locked section that sets stopRequested. An attach() still under way
        // tests that flag under this lock before it inserts, so nothing reappears after the stop.
        m_devicesByIdentifier.clear();
        m_trustPendingIdentifiers.clear();
        // Retired instead of joined, because the thread may be in a relay exchange in which a
        // single send or receive can take up to relayTimeoutMs.
        m_retired.append(worker);
    }
    // A subscription the thread makes after this point is undone by the thread itself.
    if (subscription)
        m_bridge.unsubscribe(*subscription);
    worker->wake();
}

bool ConnectedDeviceProvider::isRunning() const
{
    // Answers from the count of starts, not from the state of the thread.
    QMutexLocker lock(&m_mutex);
    return m_startCount > 0;
}

// The caller holds m_mutex. Only workers that have set finished are joined; that is the last thing
// run() does, so the wait under the lock is short.
void ConnectedDeviceProvider::joinFinishedLocked()
{
    for (auto it = m_retired.begin(); it != m_retired.end();) {
        if ((*it)->finished) {
            (*it)->thread->wait();
            // erase() already returns the next position, so the iterator advances only in the
            // other branch.
            it = m_retired.erase(it);
        } else {
            ++it;
        }
    }
}

QList<ConnectedDeviceInfo> ConnectedDeviceProvider::devices() const
{
    QMutexLocker lock(&m_mutex);
    // A copy, ordered by device identifier because the map is sorted by its key.
    return m_devicesByIdentifier.values();
}

bool ConnectedDeviceProvider::hasDeviceAwaitingTrust() const
{
    QMutexLocker lock(&m_mutex);
    return !m_trustPendingIdentifiers.isEmpty();
}

// Body of the notice thread: subscribe, hand the subscription over to stop(), then handle notices
// until woken.
void ConnectedDeviceProvider::run(const std::shared_ptr<Worker>& worker)
{
    // The callback holds the worker weakly, so the bridge does not keep it alive and a notice that
    // arrives after its end is ignored.
    const std::weak_ptr<Worker> weak = worker;
    const auto subscription = m_bridge.subscribe([weak](const MobileDeviceBridge::Notice& notice) {
        if (auto strong = weak.lock())
            strong->enqueue(notice);
    });
    if (!subscription) {
        worker->finished = true;
        return;
    }
    bool stopped = false;
    {
        // Testing the flag and storing the subscription form one locked section. Either stop()
        // finds the subscription and undoes it, or this thread sees the flag and does so itself;
        // it cannot be missed or undone twice.
        QMutexLocker lock(&m_mutex);
        stopped = worker->stopRequested;
        if (!stopped)
            worker->subscription = subscription;
    }
    if (stopped) {
        // stop() came while subscribing: it found nothing to undo.
        m_bridge.unsubscribe(*subscription);
        worker->finished = true;
        return;
    }

    for (;;) {
        MobileDeviceBridge::Notice notice;
        {
            std::unique_lock lock(worker->queueMutex);
            // The predicate also covers a notice or wake-up that came before the wait began, as
            // well as spurious wake-ups.
            worker->queueChanged.wait(lock, [&] { return worker->woken || !worker->notices.empty(); });
            // Tested before the queue, so a stop leaves the remaining notices unhandled.
            if (worker->woken)
                break;
            notice = worker->notices.front();
            worker->notices.pop_front();
        }
        // The queue is unlocked here, so the callback can add notices while a device is being
        // read.
        if (notice.event == MobileDeviceBridge::Event::attached)
            attach(*worker, notice.deviceID);
        else
            detach(*worker, notice.deviceID);
    }
    worker->finished = true;
}

std::optional<int> ConnectedDeviceProvider::storageTierGB(std::optional<qint64> totalBytes)
{
    if (!totalBytes)
        return std::nullopt;
    return BatteryDeviceFingerprint::storageTier(*totalBytes);
}

// Reads one device and publishes the result. Each way out undoes what was opened before it: a
// connection is disconnected, and a started session is stopped first. Failure at any step up to
// the identifier leaves the lists as they were.
void ConnectedDeviceProvider::attach(const Worker& worker, const QString& deviceID)
{
    auto connection = m_bridge.connect(deviceID);
    if (!connection)
        return;
    const auto value = [&](const QString& domain, const char* key) {
        return connection->copyValue(domain, QLatin1String(key));
    };

    switch (connection->pairing()) {
    case MobileDeviceConnection::Pairing::trusted:
        break;
    case MobileDeviceConnection::Pairing::untrusted:
        // An untrusted device is asked for its identifier alone, without a session, and then
        // remembered as pending.
        if (const auto id = MobileDeviceConnection::textValue(value({}, "UniqueDeviceID"))) {
            QMutexLocker lock(&m_mutex);
            if (!worker.stopRequested)
                m_trustPendingIdentifiers.insert(*id);
        }
        connection->disconnect();
        return;
    case MobileDeviceConnection::Pairing::failed:
        connection->disconnect();
        return;
    }

    if (!connection->startSession()) {
        connection->disconnect();
        return;
    }
    const auto id = MobileDeviceConnection::textValue(value({}, "UniqueDeviceID"));
    // The identifier keys both the list and the saved reading, so a device that gives none is left
    // out.
    if (!id) {
        connection->stopSession();
        connection->disconnect();
        return;
    }

    ConnectedDeviceInfo info;
    info.id = *id;
    info.deviceName = MobileDeviceConnection::textValue(value({}, "DeviceName")).value_or(QStringLiteral("iOS Device"));
    // The raw product type is kept for the fingerprint; only the displayed field gets the
    // marketing name.
    const QString rawProductType = MobileDeviceConnection::textValue(value({}, "ProductType")).value_or(QStringLiteral("Unknown"));
    info.productType = DeviceModelLookup::marketingName(rawProductType);
    info.productVersion = MobileDeviceConnection::textValue(value({}, "ProductVersion")).value_or(QStringLiteral("Unknown"));

    const auto battery = [&](const char* key) { return MobileDeviceConnection::integerValue(value(connectedDeviceBatteryDomain, key)); };
    const auto currentCapacity = battery("BatteryCurrentCapacity");
    const auto cycles = battery("CycleCount");
    const auto design = battery("DesignCapacity");
    auto fullCharge = battery("AppleRawMaxCapacity");
    if (!fullCharge)
        fullCharge = battery("NominalChargeCapacity");
    const auto maximumPercent = battery("MaximumCapacityPercent");

    std::optional<PhoneGasGaugeReading> gasGauge;
    // The relay is an extra exchange, so it runs only when the cycle count or full-charge capacity
    // is missing. A missing design capacity alone does not start it.
    if (!cycles || !fullCharge)
        gasGauge = gasGaugeReading(*connection);

    info.batteryPercentage = connectedDeviceInt(currentCapacity);
    // Chosen field by field: the battery domain wins and the gas gauge only fills gaps, so one
    // record can mix both sources.
    info.cycleCount = cycles ? connectedDeviceInt(cycles) : (gasGauge ? gasGauge->cycleCount : std::nullopt);
    info.designCapacityMah = design ? connectedDeviceInt(design) : (gasGauge ? gasGauge->designCapacityMah : std::nullopt);
    info.fullChargeCapacityMah =
        fullCharge ? connectedDeviceInt(fullCharge) : (gasGauge ? gasGauge->fullChargeCapacityMah : std::nullopt);
    const std::optional<double> gasGaugeHealth = gasGauge ? gasGauge->healthPercent : std::nullopt;
    // Health comes from the first usable source: a reported percentage from 1 to 100, then full
    // charge over design, then the gas gauge. A reported 0 falls through; 2,700 of 3,000 mAh then
    // gives 90, and 3,100 of 3,000 is capped at 100.
    if (maximumPercent && *maximumPercent >= 1 && *maximumPercent <= 100) {
        info.batteryHealthPercent = double(*maximumPercent);
    } else if (info.designCapacityMah && info.fullChargeCapacityMah) {
        if (*info.designCapacityMah >= 201 && *info.fullChargeCapacityMah >= 201)
            info.batteryHealthPercent =
                std::min(100.0, double(*info.fullChargeCapacityMah) / double(*info.designCapacityMah) * 100.0);
        else
            info.batteryHealthPercent = gasGaugeHealth;
    } else {
        info.batteryHealthPercent = gasGaugeHealth;
    }

    if (info.cycleCount || info.batteryHealthPercent || info.fullChargeCapacityMah) {
        auto totalBytes = MobileDeviceConnection::integerValue(value(connectedDeviceDiskDomain, "TotalDiskCapacity"));
        if (!totalBytes)
            totalBytes = MobileDeviceConnection::integerValue(value(connectedDeviceDiskDomain, "TotalDataCapacity"));
        // Read once, so the date inside the reading and the moment passed to the sink agree.
        const Date now = m_clock();
        BridgedBatteryReading reading;
        reading.fingerprint.productType = rawProductType;
        reading.fingerprint.buildVersion = MobileDeviceConnection::textValue(value({}, "BuildVersion"));
        reading.fingerprint.storageTierGB = storageTierGB(totalBytes);
        reading.details.serial = MobileDeviceConnection::textValue(value({}, "SerialNumber"));
        reading.details.modelNumber = MobileDeviceConnection::textValue(value({}, "ModelNumber"));
        reading.details.region = MobileDeviceConnection::textValue(value({}, "RegionInfo"));
        if (info.batteryHealthPercent)
            reading.health = std::clamp(*info.batteryHealthPercent, 1.0, 100.0);
        if (info.cycleCount)
            reading.cycleCount = std::clamp(*info.cycleCount, 0, 10'000);
        // Capacities below 1 stay absent, whereas health and cycle count are clamped into range:
        // 12,000 cycles are saved as 10,000, though the listed record keeps 12,000.
        if (info.fullChargeCapacityMah && *info.fullChargeCapacityMah >= 1)
            reading.nominalCapacity = info.fullChargeCapacityMah;
        if (info.designCapacityMah && *info.designCapacityMah >= 1)
            reading.designCapacity = info.designCapacityMah;
        reading.dateSeconds = now.unixSeconds();
        // Design capacity alone is not worth saving. The sink runs without m_mutex, so it may take
        // its time without blocking readers of the lists.
        if ((reading.health || reading.cycleCount || reading.nominalCapacity) && m_saveReading)
            m_saveReading(*id, reading, now);
    }

    {
        QMutexLocker lock(&m_mutex);
        if (!worker.stopRequested) {
            m_devicesByIdentifier.insert(info.id, info);
            // A device that was pending and has since been trusted moves from one list to the
            // other in a single step.
            m_trustPendingIdentifiers.remove(info.id);
        }
    }
    connection->stopSession();
    connection->disconnect();
}

// Asks the relay for two registry classes in turn and returns the first reply that parses. A
// failed send or receive ends the attempt; a reply without success or usable data only moves on to
// the next class.
std::optional<PhoneGasGaugeReading> ConnectedDeviceProvider::gasGaugeReading(MobileDeviceConnection& connection)
{
    auto service = connection.startService(connectedDeviceRelayService, relayTimeoutMs);
    if (!service)
        return std::nullopt;
    // Every exit after the service has started goes through here, so it is always told goodbye and
    // invalidated. Whether the goodbye was sent does not matter.
    const auto finish = [&](std::optional<PhoneGasGaugeReading> reading) {
        service->send({{QStringLiteral("Request"), QStringLiteral("Goodbye")}});
        service->invalidate();
        return reading;
    };
    for (const char* entryClass : {"IOPMPowerSource", "AppleSmartBattery"}) {
        if (!service->send({{QStringLiteral("Request"), QStringLiteral("IORegistry")},
                            {QStringLiteral("EntryClass"), QString::fromLatin1(entryClass)}}))
            return finish(std::nullopt);
        const auto reply = service->receive();
        if (!reply || reply->typeId() != QMetaType::QVariantMap)
            return finish(std::nullopt);
        const QVariantMap message = reply->toMap();
        const QVariant status = message.value(QStringLiteral("Status"));
        const QVariant diagnostics = message.value(QStringLiteral("Diagnostics"));
        if (status.typeId() != QMetaType::QString || status.toString() != QLatin1String("Success")
            || diagnostics.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariant registry = diagnostics.toMap().value(QStringLiteral("IORegistry"));
        if (registry.typeId() != QMetaType::QVariantMap)
            continue;
        if (auto reading = PhoneGasGaugeReading::parse(registry.toMap()))
            return finish(reading);
    }
    return finish(std::nullopt);
}

void ConnectedDeviceProvider::detach(const Worker& worker, const QString& deviceID)
{
    const QString usbDisconnect = QStringLiteral("usbDisconnect");
    if (deviceID.isEmpty()) {
        DiagnosticBreadcrumb::leave(m_breadcrumbs, usbDisconnect, QStringLiteral("no identifier"), m_clock());
        return;
    }
    std::optional<ConnectedDeviceInfo> removed;
    std::function<void(const QString&)> publisher;
    {
        QMutexLocker lock(&m_mutex);
        if (worker.stopRequested)
            return;
        // Tested first because take() returns a default record for a missing key, which would pass
        // for a removed device. Entries are keyed by the identifier the device reported, so the
        // notice must carry the same one.
        if (m_devicesByIdentifier.contains(deviceID))
            removed = m_devicesByIdentifier.take(deviceID);
        m_trustPendingIdentifiers.remove(deviceID);
        publisher = m_chargingCheck;
    }
    DiagnosticBreadcrumb::leave(m_breadcrumbs, usbDisconnect,
                                removed ? QStringLiteral("tracked: ") + removed->deviceName
                                        : QStringLiteral("untracked device"),
                                m_clock());
    // Name and publisher travel by value, since the posted call can run after this method has
    // returned.
    if (removed && publisher)
        postToMain([publisher, name = removed->deviceName] { publisher(name); });
}

} // namespace quorvel
