/*
 * Turns network samples, connections and listening ports into the texts, groups and filtered lists
 * that the network screen shows. The functions keep no state between calls and work from their
 * arguments. Connections pass through processGroups for the rows and radarSubtitle for the
 * summary; when there are none, radarEmptyKind picks the reason and radarEmptyText words it. Ports
 * pass through filteredPorts, which puts each one to portMatches when there is a search text.
 */
#include "Quorvel/Network/NetworkTabFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHash>

#include <algorithm>

namespace quorvel::network {
namespace {

// A missing text never matches, not even an empty query, while a present text contains the empty
// query.
bool containsIgnoringCase(const std::optional<QString>& text, const QString& query)
{
    return text && text->contains(query, Qt::CaseInsensitive);
}

} // namespace

ThroughputFigures ThroughputFigures::make(const std::optional<NetworkSample>& sample)
{
    ThroughputFigures f;
    // Without a sample only the subtitle is filled; the rates and counters stay empty and
    // hasSample stays false.
    if (!sample) {
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Measuring…"));
        return f;
    }
    f.hasSample = true;
    f.downloadRate = Format::rate(sample->downloadBytesPerSecond);
    f.uploadRate = Format::rate(sample->uploadBytesPerSecond);
    f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "↓ %@  ↑ %@"), {f.downloadRate, f.uploadRate});
    f.receivedSinceBoot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "↓ %@"), {Format::bytes(sample->totalReceived)});
    f.sentSinceBoot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "↑ %@"), {Format::bytes(sample->totalSent)});
    // An empty address counts as none, so localAddress holds visible text whenever it is set.
    if (sample->localIPv4Address && !sample->localIPv4Address->isEmpty())
        f.localAddress = sample->localIPv4Address;
    return f;
}

QList<RadarProcessGroup> processGroups(const QList<ProcessNetworkConnection>& connections,
                                       const std::function<qint64(qint32)>& churnScore)
{
    QList<RadarProcessGroup> groups;
    // Maps a pid to its position in groups rather than to a pointer, because appending can move
    // the elements. Pids 7, 9, 7 give 7 at 0 and 9 at 1, and the third connection joins groups[0].
    QHash<qint32, qsizetype> index;
    for (const ProcessNetworkConnection& connection : connections) {
        const auto found = index.constFind(connection.pid);
        if (found != index.constEnd()) {
            groups[*found].connections.append(connection);
            continue;
        }
        // The size is taken before the append, when it equals the position the new group is about
        // to get.
        index.insert(connection.pid, groups.size());
        groups.append(RadarProcessGroup{connection.pid, connection.processName, connection.bundleIdentifier, {connection}});
    }
    // Scores are read once per group before sorting, so the comparison sees fixed values; a score
    // changing during the sort would break its ordering. Without churnScore all are 0 and names
    // alone decide.
    QHash<qint32, qint64> scores;
    for (const RadarProcessGroup& group : std::as_const(groups))
        scores.insert(group.pid, churnScore ? churnScore(group.pid) : 0);
    // Stable, so groups with equal score and equal name keep the order in which their pids first
    // appeared. Scores Alpha 5, zeta 0, Beta 0 sort as Beta, zeta, Alpha.
    std::stable_sort(groups.begin(), groups.end(), [&](const RadarProcessGroup& a, const RadarProcessGroup& b) {
        const qint64 ca = scores.value(a.pid);
        const qint64 cb = scores.value(b.pid);
        if (ca != cb)
            return ca < cb;
        return QString::localeAwareCompare(a.processName.toLower(), b.processName.toLower()) < 0;
    });
    return groups;
}

RadarEmptyKind radarEmptyKind(const RadarState& state)
{
    // Tested before hasSampled, so an unreadable table is reported as such even when no sample has
    // arrived yet.
    if (!state.tableReadable)
        return RadarEmptyKind::unreadable;
    if (!state.hasSampled)
        return RadarEmptyKind::scanning;
    return RadarEmptyKind::nothingOpen;
}

QString radarEmptyText(const RadarState& state)
{
    switch (radarEmptyKind(state)) {
    case RadarEmptyKind::unreadable:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connections cannot be read on this computer"));
    case RadarEmptyKind::scanning:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…"));
    case RadarEmptyKind::nothingOpen:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No program is using the network"));
}

QString radarSubtitle(const QList<ProcessNetworkConnection>& connections, const RadarState& state)
{
    if (connections.isEmpty())
        return radarEmptyText(state);
    // Counts distinct pids: connections of pids 7, 7 and 9 read as 2 processes and 3 connections.
    QSet<qint32> pids;
    for (const ProcessNetworkConnection& connection : connections)
        pids.insert(connection.pid);
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%1$@ · %2$@"),
                   {kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n processes"), pids.size()),
                    kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n connections"), connections.size())});
}

QString endpointText(const ProcessNetworkConnection& connection)
{
    // Only the host is cut, so the port stays whole: a 300-character host on port 443 gives 253
    // characters followed by ":443".
    return connection.displayHost().left(hostNameLimit) + QLatin1Char(':') + QString::number(connection.remotePort);
}

bool portMatches(const ListeningPortInfo& port, const QString& query, const QString& homeFolder)
{
    // The number is matched as text, so "80" finds 80, 8080 and 1800. The query is used as given;
    // filteredPorts trims it first.
    return QString::number(port.port).contains(query) || port.processName.contains(query, Qt::CaseInsensitive)
        || containsIgnoringCase(port.ownerAppName, query) || containsIgnoringCase(port.projectName(homeFolder), query)
        || containsIgnoringCase(port.devServiceLabel(), query);
}

QList<ListeningPortInfo> filteredPorts(const QList<ListeningPortInfo>& ports, const QString& query, bool onlyDev,
                                       const QString& homeFolder)
{
    const QString trimmed = query.trimmed();
    QList<ListeningPortInfo> shown;
    for (const ListeningPortInfo& port : ports) {
        // Either a service label or a project name is enough to keep a port under onlyDev; it is
        // dropped only when both are missing.
        if (onlyDev && !port.devServiceLabel() && !port.projectName(homeFolder))
            continue;
        // A query of nothing but spaces trims to empty and hides no port.
        if (!trimmed.isEmpty() && !portMatches(port, trimmed, homeFolder))
            continue;
        shown.append(port);
    }
    return shown;
}

QString portsSubtitle(const QList<ListeningPortInfo>& ports)
{
    if (ports.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No open ports"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Active Ports"), {QString::number(ports.size())});
}

QString portsEmptyText(const QList<ListeningPortInfo>& ports, const RadarState& state)
{
    // Expects the unfiltered list: if it has entries and still nothing is shown, the filter hid
    // them. The radar's state matters only when the list itself is empty.
    if (!ports.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No ports match current filter."));
    if (!state.tableReadable)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Listening ports cannot be read on this computer"));
    if (!state.hasSampled)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing is listening"));
}

QString portDetailText(const ListeningPortInfo& port)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "pid %@ · %@"), {QString::number(port.pid), port.localAddress});
}

std::optional<QString> ownerBadge(const ListeningPortInfo& port)
{
    // Compared ignoring case, so an owner "Node" of a program "node" gets no badge.
    if (!port.ownerAppName || port.ownerAppName->compare(port.processName, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return port.ownerAppName;
}

QString stopQuestion(const ListeningPortInfo& port)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stop “%@” (pid %@), which listens on port %@?"),
                   {port.processName, QString::number(port.pid), QString::number(port.port)});
}

} // namespace quorvel::network
