/*
 * Keeps a device record in memory and rewrites its JSON file after each change. The constructor
 * queues load() on a serial executor, and each later read or update is queued behind it, so these
 * calls see loaded state and need no lock. Battery readings drive a small state machine: a
 * charging reading opens or extends m_current, and a reading that is not charging moves it to the
 * snapshot's closed sessions. save() writes the snapshot together with the still open session,
 * which load() closes at the next start.
 */
#include "QuorvelKit/Stores/PersistentDeviceCache.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <cmath>

namespace quorvel {
namespace {

// Seconds from `from` to `to`; a clock that gave a non-finite date counts as no time.
double deviceCacheSeconds(Date from, Date to)
{
    const double seconds = to.secondsSince(from);
    return std::isfinite(seconds) ? seconds : 0.0;
}

// The open charging session rides along in the file under this key, ended at
// its last reading; a reader of the snapshot alone passes over it.
constexpr const char* openSessionKey = "openChargingSession";

// The whole file: the snapshot and the open session as of the last save.
struct DeviceCacheFile {
    PersistentDeviceSnapshot snapshot;
    std::optional<ChargingSessionRecord> openSession;

    QJsonObject toJson() const
    {
        QJsonObject document = snapshot.toJson();
        if (openSession)
            document.insert(QLatin1String(openSessionKey), openSession->toJson());
        return document;
    }

    static DeviceCacheFile fromJson(const QJsonValue& value, const QString& path = {})
    {
        // A snapshot that does not decode throws out of this function, so the file as a whole
        // fails to load; only the open session below is allowed to fail alone.
        DeviceCacheFile file{PersistentDeviceSnapshot::fromJson(value, path), std::nullopt};
        // An open session that does not read costs only itself.
        try {
            file.openSession = json::ObjectReader(value, path).optional<ChargingSessionRecord>(openSessionKey);
        } catch (const DecodeError&) {
        }
        return file;
    }
};

} // namespace

PersistentDeviceCache::PersistentDeviceCache(const QString& filePath, Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_file(filePath, QStringLiteral("device cache file"))
{
    m_executor.endThreadWhenIdle();
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    // Queued only after the clock has its default, because load() may call it. Being the first
    // work on the executor, it finishes before any getter or update runs.
    m_executor.post([this] { load(); });
}

PersistentDeviceCache::~PersistentDeviceCache()
{
    // Queued work uses the other members, which are destroyed before the
    // executor (declared first, so destroyed last): finish it while they live.
    m_executor.submit([] {}).waitForFinished();
}

PersistentDeviceCache& PersistentDeviceCache::shared()
{
    return SharedInstance<PersistentDeviceCache>::get("PersistentDeviceCache::shared()");
}

// Scales the fraction before rounding: a level of 0.456 becomes 45.6 and then 46.
qint64 PersistentDeviceCache::percentageOf(double level)
{
    return saturatingRound<qint64>(level * 100.0);
}

void PersistentDeviceCache::load()
{
    m_current.reset();
    m_lastChargingUpdate.reset();
    auto loaded = m_file.load<DeviceCacheFile>();
    if (!loaded) {
        m_snapshot = PersistentDeviceSnapshot::defaults(m_deps.clock());
        return;
    }
    m_snapshot = std::move(loaded->snapshot);
    // A session still open in the file was cut off (the program ended without
    // closing it): it ends at its last saved reading, like a closed one.
    if (auto open = std::move(loaded->openSession)) {
        // save() puts an end date on each open session it writes, so this fallback serves only an
        // entry that came without one.
        if (!open->endDate)
            open->endDate = m_snapshot.lastUpdated;
        // Removes a single entry to make room for one: 100 sessions stay 100, while a list that
        // flush() took to 103 stays at 103.
        if (m_snapshot.chargingSessions.size() >= sessionLimit)
            m_snapshot.chargingSessions.removeFirst();
        m_snapshot.chargingSessions.append(std::move(*open));
    }
}

void PersistentDeviceCache::save()
{
    // Works on a copy, so the end date set below reaches the file while m_current stays open in
    // memory. With charging readings at 10:00 and 10:20, a hardware update at 10:25 saves the
    // session as ended at 10:20.
    DeviceCacheFile file{m_snapshot, m_current};
    if (file.openSession)
        file.openSession->endDate = m_lastChargingUpdate.value_or(file.openSession->startDate);
    m_file.save(file.toJson(), m_deps.clock);
}

QFuture<PersistentDeviceSnapshot> PersistentDeviceCache::getSnapshot()
{
    return m_executor.submit([this] { return m_snapshot; });
}

QFuture<std::optional<ChargingSessionRecord>> PersistentDeviceCache::currentChargingSession()
{
    return m_executor.submit([this] { return m_current; });
}

QFuture<void> PersistentDeviceCache::updateHardwareInfo(const SystemInfo& systemInfo)
{
    return m_executor.submit([this, systemInfo] {
        const Date now = m_deps.clock();
        m_snapshot.deviceModel = systemInfo.model;
        m_snapshot.osVersion = systemInfo.osVersion;
        // Without a brand in the new facts, the one already stored is kept.
        if (systemInfo.cpuBrand)
            m_snapshot.cpuBrand = *systemInfo.cpuBrand;
        m_snapshot.totalMemoryBytes = systemInfo.physicalMemory;
        m_snapshot.coreCount = systemInfo.logicalCores;
        m_snapshot.lastShutdownUptime = systemInfo.uptime(now);
        // A non-finite figure would keep the whole state from being written, so the uptime is
        // dropped instead.
        if (m_snapshot.lastShutdownUptime && !std::isfinite(*m_snapshot.lastShutdownUptime))
            m_snapshot.lastShutdownUptime.reset();
        m_snapshot.lastUpdated = now;
        save();
    });
}

QFuture<void> PersistentDeviceCache::updateBatteryState(const std::optional<BatterySample>& battery,
                                                        const std::optional<BatteryDiagnostics>& diagnostics)
{
    return m_executor.submit([this, battery, diagnostics] {
        if (!battery)
            return;
        const Date now = m_deps.clock();
        const qint64 percentage = percentageOf(battery->level);
        m_snapshot.lastSeenBatteryPercentage = percentage;

        // Without diagnostics, the health and cycle count from an earlier reading stay as they
        // were.
        if (diagnostics) {
            // The check avoids dividing by zero: 4500 of 5000 gives 0.9, and a design capacity
            // below 1 counts as full health.
            m_snapshot.lastSeenBatteryHealth =
                diagnostics->designCapacity >= 1
                    ? static_cast<double>(diagnostics->fullChargeCapacity) / static_cast<double>(diagnostics->designCapacity)
                    : 1.0;
            m_snapshot.lastSeenCycleCount = diagnostics->reportedCycleCount.value_or(0);
        }

        if (battery->isCharging()) {
            std::optional<double> chargerWatts;
            if (diagnostics && diagnostics->adapterWattage)
                chargerWatts = static_cast<double>(*diagnostics->adapterWattage);
            // The first charging reading only opens the session, with equal start and end
            // percentages and no time yet. The charger's wattage is taken here alone; later
            // readings do not change it.
            if (!m_current) {
                m_current = ChargingSessionRecord{QUuid::createUuid(), now, std::nullopt, percentage, percentage,
                                                  0.0, chargerWatts};
            } else {
                const Date since = m_lastChargingUpdate.value_or(m_current->startDate);
                // The total grows by the gap since the previous charging reading, while the
                // session's duration is recomputed from its start. Readings at 0, 60 and 120
                // seconds add 0, 60 and 60 to the total, and the duration ends at 120. A clock set
                // back adds nothing to the total.
                m_snapshot.totalChargingSeconds += std::max(0.0, deviceCacheSeconds(since, now));
                m_current->totalDurationSeconds = deviceCacheSeconds(m_current->startDate, now);
                m_current->endPercentage = percentage;
            }
            m_lastChargingUpdate = now;
        } else if (m_current) {
            m_current->endDate = now;
            m_current->endPercentage = percentage;
            m_current->totalDurationSeconds = deviceCacheSeconds(m_current->startDate, now);
            if (m_snapshot.chargingSessions.size() >= sessionLimit)
                m_snapshot.chargingSessions.removeFirst();
            m_snapshot.chargingSessions.append(*m_current);
            m_current.reset();
            m_lastChargingUpdate.reset();
        }

        m_snapshot.lastUpdated = now;
        save();
    });
}

QFuture<void> PersistentDeviceCache::flush()
{
    return m_executor.submit([this] {
        // The end percentage stays that of the last charging reading, since no new sample is at
        // hand. If charging goes on afterwards, the next reading opens a new session.
        if (m_current) {
            const Date now = m_deps.clock();
            m_current->endDate = now;
            m_current->totalDurationSeconds = deviceCacheSeconds(m_current->startDate, now);
            m_snapshot.chargingSessions.append(*m_current);
            m_current.reset();
        }
        save();
    });
}

} // namespace quorvel
