#pragma once

#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Stores/JsonStoreFile.h"
#include "QuorvelKit/Stores/PersistentNetworkPayload.h"

#include <QFuture>

#include <functional>
#include <optional>

namespace quorvel {

struct NetworkSpeedTestResult;

// This computer's network sessions (stretches with one connection kind and
// local address) and speed-test results, in "NetworkSessionStore.json" in the
// shared container. The file is loaded once; every change updates memory and
// then rewrites the whole file atomically: at once when a session opens or
// closes or a speed test is added, and while one session goes on once
// saveInterval has passed since the last write (so a sample every few seconds
// costs one write a minute, and a crash loses at most about that much). The
// open session joins the sessions when it is closed; until then every save
// writes it as of its last sample beside the payload ("openSession"), so a
// program that ends without closing it loses only the samples since that
// save: the next load closes it at its last saved sample. flush() (sampling
// suspended, the program ending) writes everything. A file that cannot be read gives an empty store and is
// moved aside ("<file>.damaged-<time>") before the first save; failed writes
// leave the old file and are retried by the next save. All work runs on the
// store's own executor.
class NetworkSessionStore {
public:
    static constexpr const char* fileName = "NetworkSessionStore.json";
    static constexpr qsizetype sessionLimit = 200;
    static constexpr qsizetype speedTestLimit = 50;
    // Seconds between writes while one session goes on: the most a crash can lose.
    static constexpr double saveInterval = 60.0;

    struct Dependencies {
        std::function<Date()> clock;                  // default: Date::now
        std::function<QString()> currentNetworkName;  // the active connection's display name; none: empty
    };

    NetworkSessionStore(const QString& filePath, Dependencies dependencies);
    ~NetworkSessionStore();
    NetworkSessionStore(const NetworkSessionStore&) = delete;
    NetworkSessionStore& operator=(const NetworkSessionStore&) = delete;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static NetworkSessionStore& shared();

    QFuture<QList<NetworkSessionRecord>> getSessions();      // closed sessions, oldest first
    QFuture<QList<SpeedTestHistoryRecord>> getSpeedTests();  // newest first
    QFuture<std::optional<NetworkSessionRecord>> activeSession();

    // Continues the open session, or closes it and opens a new one when the
    // connection kind or local address changed. Totals grow by the bytes the
    // sample's interval moved, however long it was.
    QFuture<void> recordTelemetry(const NetworkSample& sample);
    // Without an interface type the result's own connection type is kept.
    QFuture<void> recordSpeedTest(const NetworkSpeedTestResult& result,
                                  const std::optional<QString>& interfaceType = std::nullopt);
    // Without a connection name the current connection's display name is kept.
    QFuture<void> recordSpeedTest(double downloadMbps, double uploadMbps, double latencyMs,
                                  const QString& interfaceType, const std::optional<QString>& connectionName);
    // Forgets every speed-test result and saves; the sessions stay.
    QFuture<void> clearSpeedTests();
    // Closes the open session (no limit applied) and saves.
    QFuture<void> flush();

private:
    void load();
    void save();
    void addSpeedTest(SpeedTestHistoryRecord record);

    SerialExecutor m_executor{QStringLiteral("com.quorvel.networkSessionStore"), "net-sessions"};
    Dependencies m_deps;
    JsonStoreFile m_file;
    PersistentNetworkPayload m_payload;
    std::optional<NetworkSessionRecord> m_active;
    Date m_activeUpdated; // the open session's last sample
    Date m_lastSave = Date::distantPast(); // by the store's clock
};

} // namespace quorvel
