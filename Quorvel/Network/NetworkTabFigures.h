#pragma once

#include "QuorvelKit/Foundation/ListeningPortInfo.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/ProcessNetworkConnection.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// What the network screen's sections show, worked out from the screen's
// inputs alone, so the widgets only lay them out. Texts are in the current
// language; values from the machine (program names, host names) are shown
// verbatim, always as plain text.
namespace network {

// The longest host name a name server can give; longer answers are cut.
constexpr qsizetype hostNameLimit = 253;

// The throughput card: rates, and the interface counters since boot.
struct ThroughputFigures {
    QString subtitle;                 // "↓ 1.2 MB/s  ↑ 30 KB/s", or "Measuring…"
    bool hasSample = false;
    QString downloadRate;
    QString uploadRate;
    QString receivedSinceBoot;        // "↓ 1.4 GB"
    QString sentSinceBoot;            // "↑ 210 MB"
    std::optional<QString> localAddress;

    bool operator==(const ThroughputFigures&) const = default;

    static ThroughputFigures make(const std::optional<NetworkSample>& sample);
};

// One program's connections, as the radar card lists them.
struct RadarProcessGroup {
    qint32 pid = 0;
    QString processName;
    std::optional<QString> bundleIdentifier;
    QList<ProcessNetworkConnection> connections; // in the store's order

    bool operator==(const RadarProcessGroup&) const = default;
};

// The radar's state as far as its texts need it.
struct RadarState {
    bool hasSampled = false;
    bool tableReadable = true;
    bool running = false;
};

// Groups connections by pid, keeping each group's connections in list order;
// programs whose peers changed least come first, then by name ignoring case.
QList<RadarProcessGroup> processGroups(const QList<ProcessNetworkConnection>& connections,
                                       const std::function<qint64(qint32)>& churnScore);
// "3 processes · 10 connections", or what the card says when there is none.
QString radarSubtitle(const QList<ProcessNetworkConnection>& connections, const RadarState& state);
// The body's line when there are no connections.
QString radarEmptyText(const RadarState& state);
// What that line says: a failure is no all-clear, and neither is a scan under way.
enum class RadarEmptyKind { unreadable, scanning, nothingOpen };
RadarEmptyKind radarEmptyKind(const RadarState& state);
// "example.org:443": the host name (cut to a name's length) or the address.
QString endpointText(const ProcessNetworkConnection& connection);

// Whether a port matches a search text: its number, program, owner
// application, project folder name or development service label contains it.
bool portMatches(const ListeningPortInfo& port, const QString& query, const QString& homeFolder);
// The ports shown: only development services and projects when `onlyDev`,
// then those matching the trimmed search text; the scan's order is kept.
QList<ListeningPortInfo> filteredPorts(const QList<ListeningPortInfo>& ports, const QString& query, bool onlyDev,
                                       const QString& homeFolder);
// "2 Active Ports" or "No open ports".
QString portsSubtitle(const QList<ListeningPortInfo>& ports);
// The ports list's line when nothing is shown.
QString portsEmptyText(const QList<ListeningPortInfo>& ports, const RadarState& state);
// "pid 4242 · 127.0.0.1".
QString portDetailText(const ListeningPortInfo& port);
// The owner application's badge, unless it only repeats the program's name.
std::optional<QString> ownerBadge(const ListeningPortInfo& port);
// The question asked before a program is stopped.
QString stopQuestion(const ListeningPortInfo& port);

} // namespace network
} // namespace quorvel
