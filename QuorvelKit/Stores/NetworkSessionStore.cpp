/*
 * Folds network samples into sessions and keeps them, with speed-test results, in one JSON file.
 * Public calls submit tasks to a serial executor and hand back futures, so the members need no
 * lock. The constructor queues load() first, and later tasks find the file's content in memory. A
 * session lives in m_active while samples keep its type and address, then moves to
 * m_payload.sessions. Changes go to memory first, and save() then writes the whole document.
 */
#include "QuorvelKit/Stores/NetworkSessionStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"

#include <cmath>

namespace quorvel {
namespace {

// The higher of the two; NaN and infinite rates leave the peak alone (an
// infinite one could never be written to the file).
double sessionStorePeak(double peak, double rate)
{
    return std::isfinite(rate) && rate > peak ? rate : peak;
}

// The open session rides along in the file under this key, ended at its last
// sample; a reader of the payload alone passes over it.
constexpr const char* openSessionKey = "openSession";

// The whole file: the payload and the open session as of the last save.
struct SessionStoreFile {
    PersistentNetworkPayload payload;
    std::optional<NetworkSessionRecord> openSession;

    QJsonObject toJson() const
    {
        QJsonObject document = payload.toJson();
        if (openSession)
            document.insert(QLatin1String(openSessionKey), openSession->toJson());
        return document;
    }

    static SessionStoreFile fromJson(const QJsonValue& value, const QString& path = {})
    {
        // Whatever the payload's reader throws leaves this function: the try below covers the open
        // session only.
        SessionStoreFile file{PersistentNetworkPayload::fromJson(value, path), std::nullopt};
        // An open session that does not read costs only itself.
        try {
            file.openSession = json::ObjectReader(value, path).optional<NetworkSessionRecord>(openSessionKey);
        } catch (const DecodeError&) {
        }
        return file;
    }
};

} // namespace

NetworkSessionStore::NetworkSessionStore(const QString& filePath, Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_file(filePath, QStringLiteral("network session file"))
{
    m_executor.endThreadWhenIdle();
    // Calling an empty std::function throws, so both dependencies are filled in before the first
    // task is queued.
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    if (!m_deps.currentNetworkName)
        m_deps.currentNetworkName = [] { return QString(); };
    // Not waited for: the constructor may return while the file is still loading, and later tasks
    // queue up behind this one.
    m_executor.post([this] { load(); });
}

NetworkSessionStore::~NetworkSessionStore()
{
    // Queued work uses the other members, which are destroyed before the
    // executor (declared first, so destroyed last): finish it while they live.
    m_executor.submit([] {}).waitForFinished();
}

NetworkSessionStore& NetworkSessionStore::shared()
{
    return SharedInstance<NetworkSessionStore>::get("NetworkSessionStore::shared()");
}

void NetworkSessionStore::load()
{
    m_active.reset();
    auto loaded = m_file.load<SessionStoreFile>();
    if (!loaded) {
        m_payload = PersistentNetworkPayload{{}, {}, m_deps.clock()};
        return;
    }
    m_payload = std::move(loaded->payload);
    // A session still open in the file was cut off (the program ended without
    // closing it): it ends at its last saved sample, like a closed one.
    if (auto open = std::move(loaded->openSession)) {
        // save() gives the open session an end date, so the payload's time is needed only for a
        // file whose open session has none.
        if (!open->endDate)
            open->endDate = m_payload.lastUpdated;
        // Makes room before the append: with 200 sessions stored, the oldest one at the front goes
        // and the list stays at 200.
        if (m_payload.sessions.size() >= sessionLimit)
            m_payload.sessions.removeFirst();
        m_payload.sessions.append(std::move(*open));
    }
}

void NetworkSessionStore::save()
{
    // Works on copies, so the end date is set in the file's version alone and m_active stays open
    // in memory.
    SessionStoreFile file{m_payload, m_active};
    if (file.openSession)
        file.openSession->endDate = m_activeUpdated;
    // Set whatever comes of the write, so while one session goes on a failed write is tried again
    // after another interval, not at the next sample.
    m_lastSave = m_deps.clock();
    m_file.save(file.toJson(), m_deps.clock);
}

QFuture<QList<NetworkSessionRecord>> NetworkSessionStore::getSessions()
{
    return m_executor.submit([this] { return m_payload.sessions; });
}

QFuture<QList<SpeedTestHistoryRecord>> NetworkSessionStore::getSpeedTests()
{
    return m_executor.submit([this] { return m_payload.speedTests; });
}

QFuture<std::optional<NetworkSessionRecord>> NetworkSessionStore::activeSession()
{
    // The copy has no end date: in memory one is set only within the task that closes the session.
    return m_executor.submit([this] { return m_active; });
}

QFuture<void> NetworkSessionStore::recordTelemetry(const NetworkSample& sample)
{
    return m_executor.submit([this, sample] {
        const Date now = m_deps.clock();
        // Cellular is tested first and wins over the wired flag; what is neither counts as
        // "Wi-Fi".
        const QString type = sample.cellularDownloadBytesPerSecond > 0 ? QStringLiteral("Cellular")
                             : sample.isWiredConnection              ? QStringLiteral("Ethernet")
                                                                     : QStringLiteral("Wi-Fi");
        const quint64 down = sample.receivedBytes;
        const quint64 up = sample.sentBytes;
        // Both must match: the same kind of connection with a new address starts a new session,
        // just as a new kind does.
        const bool continues =
            m_active && m_active->interfaceType == type && m_active->localIP == sample.localIPv4Address;
        if (continues) {
            m_active->totalDownloadBytes = saturatingAdd(m_active->totalDownloadBytes, down);
            m_active->totalUploadBytes = saturatingAdd(m_active->totalUploadBytes, up);
            m_active->peakDownloadBytesPerSecond =
                sessionStorePeak(m_active->peakDownloadBytesPerSecond, sample.downloadBytesPerSecond);
            m_active->peakUploadBytesPerSecond =
                sessionStorePeak(m_active->peakUploadBytesPerSecond, sample.uploadBytesPerSecond);
        } else {
            if (m_active) {
                // The old session ends at the same instant the next one starts, so there is no gap
                // between them.
                m_active->endDate = now;
                if (m_payload.sessions.size() >= sessionLimit)
                    m_payload.sessions.removeFirst();
                m_payload.sessions.append(*m_active);
            }
            // A new session has no earlier peak to fall back on, so a rate that is not finite
            // starts it at 0.
            const auto firstPeak = [](double rate) { return std::isfinite(rate) ? rate : 0.0; };
            m_active = NetworkSessionRecord{QUuid::createUuid(),
                                            now,
                                            std::nullopt,
                                            type,
                                            sample.localIPv4Address,
                                            down,
                                            up,
                                            firstPeak(sample.downloadBytesPerSecond),
                                            firstPeak(sample.uploadBytesPerSecond)};
        }
        m_activeUpdated = now;
        m_payload.lastUpdated = now;
        // A clock that went back counts as due.
        const double sinceSave = now.secondsSince(m_lastSave);
        // A new session is written at once. Otherwise, after a save at 12:00:00, samples stay in
        // memory until one at 12:01:00 or later. Without the test for a negative span, a clock set
        // back an hour would hold writes off for that hour and a minute more.
        if (!continues || sinceSave >= saveInterval || sinceSave < 0)
            save();
    });
}

// Runs on the executor, inside the tasks of both recordSpeedTest() overloads. The record comes by
// value so that its figures can be corrected before it is moved into the list.
void NetworkSessionStore::addSpeedTest(SpeedTestHistoryRecord record)
{
    // A non-finite figure cannot be written and would block every later save.
    for (double* figure : {&record.downloadMbps, &record.uploadMbps}) {
        if (!std::isfinite(*figure))
            *figure = 0.0;
    }
    // Latency can be absent, so it is dropped rather than set to 0, which would read as an instant
    // reply.
    if (record.latencyMs && !std::isfinite(*record.latencyMs))
        record.latencyMs.reset();
    const Date timestamp = record.timestamp;
    // The newest result goes in front, so the limit cuts at the back: a 51st result pushes out the
    // oldest.
    m_payload.speedTests.prepend(std::move(record));
    if (m_payload.speedTests.size() > speedTestLimit)
        m_payload.speedTests.removeLast();
    m_payload.lastUpdated = timestamp;
    save();
}

QFuture<void> NetworkSessionStore::recordSpeedTest(const NetworkSpeedTestResult& result,
                                                   const std::optional<QString>& interfaceType)
{
    return m_executor.submit([this, result, interfaceType] {
        addSpeedTest(SpeedTestHistoryRecord{QUuid::createUuid(), m_deps.clock(), result.downloadMbps,
                                            result.uploadMbps, result.pingMillis,
                                            QString::fromLatin1(SpeedTestHistoryRecord::defaultServerName),
                                            interfaceType.value_or(result.connectionType), result.connectionName});
    });
}

QFuture<void> NetworkSessionStore::recordSpeedTest(double downloadMbps, double uploadMbps, double latencyMs,
                                                   const QString& interfaceType,
                                                   const std::optional<QString>& connectionName)
{
    return m_executor.submit([=, this] {
        // The current name is asked for only when the argument is absent; a name given as an empty
        // string is kept as it is.
        addSpeedTest(SpeedTestHistoryRecord{QUuid::createUuid(), m_deps.clock(), downloadMbps, uploadMbps, latencyMs,
                                            QString::fromLatin1(SpeedTestHistoryRecord::defaultServerName),
                                            interfaceType,
                                            connectionName ? *connectionName : m_deps.currentNetworkName()});
    });
}

QFuture<void> NetworkSessionStore::clearSpeedTests()
{
    return m_executor.submit([this] {
        m_payload.speedTests.clear();
        m_payload.lastUpdated = m_deps.clock();
        save();
    });
}

// Queues behind the samples already submitted, so their bytes are in the session before it closes.
// It saves even when no session is open, and a sample that comes later opens a new session, even
// with the same type and address.
QFuture<void> NetworkSessionStore::flush()
{
    return m_executor.submit([this] {
        if (m_active) {
            m_active->endDate = m_deps.clock();
            m_payload.sessions.append(*m_active);
            m_active.reset();
        }
        save();
    });
}

} // namespace quorvel
