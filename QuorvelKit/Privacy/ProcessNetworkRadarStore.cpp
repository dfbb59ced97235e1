/*
 * Turns the engine's stream of connection samples and its one-off scans into the lists a screen
 * shows, and ends a listening process on request. A sample passes through applySample, which fills
 * in learned host names, updates the churn scores and sends new addresses to lookup; the same tick
 * then asks for a port scan. Scans are numbered when asked for, and applyScan turns late answers
 * away by those numbers. terminate() draws on the same counter to void scans that were asked for
 * before its signal.
 */
#include "QuorvelKit/Privacy/ProcessNetworkRadarStore.h"

#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/ProcessControl.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

#include <csignal>
#include <unistd.h>

namespace quorvel {

ProcessNetworkRadarStore::ProcessNetworkRadarStore(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
    Q_ASSERT(m_d.engine && m_d.control);
    // Settled once here, so that terminate() compares against a real pid; a 0 left in place would
    // never match this program's own row.
    if (m_d.ownPid == 0)
        m_d.ownPid = qint32(::getpid());
}

ProcessNetworkRadarStore::~ProcessNetworkRadarStore() = default;

// Only the remote end and the protocol count, so a second connection to the same peer and port
// gives the same text and is no change of peers.
QString ProcessNetworkRadarStore::signature(const ProcessNetworkConnection& connection)
{
    return connection.remoteAddress + QLatin1Char(':') + QString::number(connection.remotePort) + QLatin1Char(':')
        + connection.protocolName;
}

void ProcessNetworkRadarStore::start()
{
    if (m_running)
        return;
    // Asked for apart from the stream, so the port list does not have to wait for the first
    // sample.
    refreshListeningPorts();
    // The stream's handlers are bound to this store: they stop when it goes.
    m_stream = m_d.engine->stream(
        m_d.intervalSeconds, this,
        [this](const QList<ProcessNetworkConnection>& sample) {
            // A sample already on its way can still arrive after stop(); dropping it leaves the
            // lists as they were.
            if (!m_running)
                return;
            applySample(sample);
            scanNow();
        },
        [this] {
            // A newer stream ended this one: the store is stopped and can start again.
            m_stream = RadarStream();
            // The handle is cleared before the signal goes out: a slot that calls start() on
            // runningChanged stores a new stream, which a later reset would destroy.
            setRunning(false);
        });
    // Raised only once m_stream is held, so a slot that answers runningChanged with stop() has a
    // stream to cancel.
    setRunning(true);
}

void ProcessNetworkRadarStore::stop()
{
    if (!m_running)
        return;
    m_stream.cancel();
    m_stream = RadarStream();
    setRunning(false);
}

void ProcessNetworkRadarStore::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void ProcessNetworkRadarStore::refreshListeningPorts()
{
    scanNow();
}

void ProcessNetworkRadarStore::scanNow()
{
    // The lambda keeps the number by value, so each answer carries the place of its own request
    // however many follow it. The first request is 1, above the initial m_newestAnswered of 0.
    const quint64 request = ++m_scanRequests;
    whenFinished(m_d.engine->scan(), this, [this, request](const QFuture<ProcessNetworkRadarEngine::Scan>& done) {
        if (done.resultCount() > 0)
            applyScan(request, done.result());
    });
}

void ProcessNetworkRadarStore::applyScan(quint64 request, const ProcessNetworkRadarEngine::Scan& scan)
{
    // An older request finishing late would bring back a port already gone.
    if (request < m_newestAnswered)
        return;
    m_newestAnswered = request;
    // Updated before the ports, so slots on listeningPortsChanged read the readability that
    // belongs to the same scan.
    if (m_tableReadable != scan.tableReadable) {
        m_tableReadable = scan.tableReadable;
        emit tableReadabilityChanged();
    }
    setListeningPorts(scan.listeningPorts);
}

void ProcessNetworkRadarStore::setListeningPorts(QList<ListeningPortInfo> ports)
{
    if (ports == m_listeningPorts)
        return;
    m_listeningPorts = std::move(ports);
    emit listeningPortsChanged();
}

void ProcessNetworkRadarStore::applySample(const QList<ProcessNetworkConnection>& sample)
{
    QList<ProcessNetworkConnection> named = sample;
    // A sample replaces the whole list, so names learned earlier are put back from the store's own
    // table; whatever the sample held in that field is overwritten.
    for (ProcessNetworkConnection& connection : named) {
        const auto found = m_resolvedHostnames.constFind(connection.remoteAddress);
        connection.resolvedHostname =
            found == m_resolvedHostnames.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }
    // The first sample is announced even when it is empty and so equals the initial list;
    // otherwise listeners would not learn that sampling has begun.
    const bool first = !m_hasSampled;
    m_hasSampled = true;
    ++m_samplesApplied;
    if (named != m_connections || first) {
        m_connections = std::move(named);
        emit connectionsChanged();
    }
    updateChurn(sample);

    // A set, so three new connections to one address lead to one lookup.
    QSet<QString> fresh;
    for (const ProcessNetworkConnection& connection : sample)
        if (!m_attemptedAddresses.contains(connection.remoteAddress))
            fresh.insert(connection.remoteAddress);
    for (const QString& address : std::as_const(fresh)) {
        // Each address goes to the resolver once in the store's life, answered or not.
        m_attemptedAddresses.insert(address);
        resolve(address);
    }
}

void ProcessNetworkRadarStore::updateChurn(const QList<ProcessNetworkConnection>& sample)
{
    QHash<qint32, QSet<QString>> grouping;
    for (const ProcessNetworkConnection& connection : sample)
        grouping[connection.pid].insert(signature(connection));
    // A changed set adds one point, however many peers differ: going from peers A and B to A and C
    // scores 1, and so does going to C, D and E. A pid seen for the first time has nothing to
    // compare with and scores nothing.
    for (auto it = grouping.cbegin(); it != grouping.cend(); ++it) {
        const auto previous = m_previousSignatures.constFind(it.key());
        if (previous != m_previousSignatures.constEnd() && *previous != it.value())
            m_churnScores[it.key()] += 1;
    }
    // A process missing from a sample loses its history and its score.
    m_churnScores.removeIf([&](QHash<qint32, qint64>::iterator it) { return !grouping.contains(it.key()); });
    m_previousSignatures = std::move(grouping);
}

void ProcessNetworkRadarStore::resolve(const QString& address)
{
    whenFinished(m_d.engine->resolveHostname(address), this,
                 [this, address](const QFuture<std::optional<QString>>& done) {
                     if (done.resultCount() == 0 || !done.result())
                         return;
                     const QString name = *done.result();
                     // Kept even when no current connection has this address any more, so the name
                     // is ready if the address returns in a later sample.
                     m_resolvedHostnames.insert(address, name);
                     QList<ProcessNetworkConnection> named = m_connections;
                     for (ProcessNetworkConnection& connection : named)
                         if (connection.remoteAddress == address)
                             connection.resolvedHostname = name;
                     if (named != m_connections) {
                         m_connections = std::move(named);
                         emit connectionsChanged();
                     }
                 });
}

ProcessNetworkRadarStore::StopOutcome ProcessNetworkRadarStore::terminate(const ListeningPortInfo& port)
{
    if (port.isSystemCritical())
        return StopOutcome::refusedSystemCritical;
    if (port.pid <= 1)
        return StopOutcome::refusedReservedPid;
    if (port.pid == m_d.ownPid)
        return StopOutcome::refusedOwnProcess;
    // The row may be older than the newest scan: the pid must still serve the
    // port, as the same process (same start time), there.
    const auto owner = std::find_if(m_listeningPorts.cbegin(), m_listeningPorts.cend(), [&](const ListeningPortInfo& p) {
        return p.pid == port.pid && p.port == port.port && p.localAddress == port.localAddress
            && p.protocolName == port.protocolName;
    });
    if (owner == m_listeningPorts.cend())
        return StopOutcome::notOwner;
    // Checked again on the current row, because the caller's copy may be older and carry a
    // different rating.
    if (owner->isSystemCritical())
        return StopOutcome::refusedSystemCritical;
    // A current row without a start time cannot be tied to one process, so nothing is sent. A
    // caller's row without one is accepted, and the scanned time is used to open the process.
    if (!owner->startTime || (port.startTime && port.startTime != owner->startTime))
        return StopOutcome::gone;
    const std::unique_ptr<ControlledProcess> process = m_d.control->open(port.pid, owner->startTime);
    if (!process)
        return StopOutcome::gone;
    if (!process->sendSignal(SIGTERM))
        return StopOutcome::failed;

    const qint32 pid = port.pid;
    // Filtered on a copy, so setListeningPorts() still has the old list to compare with. The
    // signal goes to the whole process: if pid 42 serves ports 80 and 443, both rows leave.
    QList<ListeningPortInfo> remaining = m_listeningPorts;
    remaining.removeIf([pid](const ListeningPortInfo& p) { return p.pid == pid; });
    setListeningPorts(std::move(remaining));
    // Scans asked for before the signal would bring the ports back: their answers are dropped.
    m_newestAnswered = ++m_scanRequests;
    // With 7 requests made so far, the line above claims 8: late answers to 6 and 7 are dropped,
    // while this rescan becomes 9 or higher and is accepted.
    QTimer::singleShot(m_d.rescanAfterStopMs, this, [this] { refreshListeningPorts(); });
    return StopOutcome::sent;
}

} // namespace quorvel
