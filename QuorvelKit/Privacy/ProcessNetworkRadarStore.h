#pragma once

#include "QuorvelKit/Foundation/ListeningPortInfo.h"
#include "QuorvelKit/Foundation/ProcessNetworkConnection.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace quorvel {

class ProcessControl;

// What the network screen shows of the radar: every program's connections,
// the listening TCP ports, the host names learned for remote addresses and how
// often each program's set of peers changed while the screen was open.
// Created with the screen and gone with it; main thread only.
//
// While running, each of the engine's samples (every two seconds) replaces
// the connections and is followed by one full scan for the ports, so both
// lists come from the same tick. A list is only replaced, and its signal only
// sent, when it differs. Overlapping port scans show the newest request's
// answer, whatever order they finish in.
class ProcessNetworkRadarStore : public QObject {
    Q_OBJECT
public:
    static constexpr double sampleIntervalSeconds = 2.0;
    // After a stop signal, the ports are scanned again this much later, so a
    // program that survived it comes back.
    static constexpr int rescanAfterStopMs = 350;

    // Why terminate() sent nothing, or that it did.
    enum class StopOutcome {
        sent,
        refusedSystemCritical, // a program the system needs
        refusedReservedPid,    // pid 0 or 1
        refusedOwnProcess,     // this program itself
        notOwner,              // the newest scan does not show this pid on this port
        gone,                  // the process ended, or its pid now names another process
        failed,                // the signal could not be sent (permission)
    };

    struct Dependencies {
        ProcessNetworkRadarEngine* engine = nullptr; // required; outlives the store
        ProcessControl* control = nullptr;           // required; outlives the store
        qint32 ownPid = 0;                           // 0: this process
        double intervalSeconds = sampleIntervalSeconds;
        int rescanAfterStopMs = ProcessNetworkRadarStore::rescanAfterStopMs;
    };

    explicit ProcessNetworkRadarStore(Dependencies dependencies, QObject* parent = nullptr);
    ~ProcessNetworkRadarStore() override;

    const QList<ProcessNetworkConnection>& connections() const { return m_connections; }
    const QList<ListeningPortInfo>& listeningPorts() const { return m_listeningPorts; }
    const QHash<QString, QString>& resolvedHostnames() const { return m_resolvedHostnames; }
    const QSet<QString>& attemptedAddresses() const { return m_attemptedAddresses; }
    // False before the first sample has come.
    bool hasSampled() const { return m_hasSampled; }
    quint64 samplesApplied() const { return m_samplesApplied; }
    // False when the newest full scan could not read the socket table.
    bool isTableReadable() const { return m_tableReadable; }

    // Starts sampling; does nothing while running. A stream that ends by
    // itself (a newer stream replaced it) leaves the store stopped.
    void start();
    // Ends the stream; the lists stay as they are.
    void stop();
    bool isRunning() const { return m_running; }

    qint64 churnScore(qint32 pid) const { return m_churnScores.value(pid, 0); }
    // One scan of the listening ports, answered later.
    void refreshListeningPorts();

    // Sends SIGTERM to the program serving `port`, but only while the newest
    // scan still shows that pid (with that start time) on that port, and only
    // to the same process that was scanned. On success every port of the pid
    // leaves the list at once and the ports are scanned again shortly.
    StopOutcome terminate(const ListeningPortInfo& port);

    // The connection signature that churn counts: remote address, port and protocol.
    static QString signature(const ProcessNetworkConnection& connection);

signals:
    void connectionsChanged();
    void listeningPortsChanged();
    void runningChanged();
    void tableReadabilityChanged();

private:
    void applySample(const QList<ProcessNetworkConnection>& sample);
    void updateChurn(const QList<ProcessNetworkConnection>& sample);
    void applyScan(quint64 request, const ProcessNetworkRadarEngine::Scan& scan);
    void scanNow();
    void resolve(const QString& address);
    void setListeningPorts(QList<ListeningPortInfo> ports);
    void setRunning(bool running);

    Dependencies m_d;
    QList<ProcessNetworkConnection> m_connections;
    QList<ListeningPortInfo> m_listeningPorts;
    QHash<QString, QString> m_resolvedHostnames;
    QSet<QString> m_attemptedAddresses;
    QHash<qint32, QSet<QString>> m_previousSignatures;
    QHash<qint32, qint64> m_churnScores;
    RadarStream m_stream;
    bool m_running = false;
    bool m_hasSampled = false;
    quint64 m_samplesApplied = 0;
    bool m_tableReadable = true;
    quint64 m_scanRequests = 0;
    quint64 m_newestAnswered = 0;
};

} // namespace quorvel
