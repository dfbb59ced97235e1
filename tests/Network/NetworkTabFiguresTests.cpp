// The network screen's figures: grouping and order of the radar's programs,
// the radar's texts in each state, and the ports filter.
#include "Quorvel/Network/NetworkTabFigures.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace quorvel;
using namespace quorvel::network;

namespace {

// The local port is derived as 40000 + port, so 443 gives 40443. The sum has to fit 16 bits: a
// remote port above 25535 would wrap round.
ProcessNetworkConnection connection(qint32 pid, const char* name, const char* remote, quint16 port,
                                    const char* protocol = "TCP")
{
    ProcessNetworkConnection c;
    c.pid = pid;
    c.processName = QLatin1String(name);
    c.protocolName = QLatin1String(protocol);
    c.remoteAddress = QLatin1String(remote);
    c.remotePort = port;
    c.localPort = quint16(40000 + port);
    c.state = QStringLiteral("Established");
    return c;
}

// Directory and owner are absent unless given, which is not the same as empty. Every entry listens
// on the loopback address.
ListeningPortInfo listening(qint32 pid, const char* name, quint16 port, std::optional<QString> directory = std::nullopt,
                            std::optional<QString> owner = std::nullopt)
{
    ListeningPortInfo p;
    p.pid = pid;
    p.processName = QLatin1String(name);
    p.port = port;
    p.protocolName = QStringLiteral("TCP");
    p.localAddress = QStringLiteral("127.0.0.1");
    p.workingDirectory = std::move(directory);
    p.ownerAppName = std::move(owner);
    return p;
}

// A made-up home folder passed to the filter, so the outcome does not depend on who runs the
// tests.
const QString home = QStringLiteral("/home/ada");

} // namespace

TEST(NetworkTabFigures, GroupsKeepListOrderAndSortByChurnThenName)
{
    // The two connections of pid 30 are not next to each other, so grouping has to go by pid and
    // not by neighbours.
    const QList<ProcessNetworkConnection> list = {
        connection(30, "zeta", "1.1.1.1", 443), connection(10, "Beta", "2.2.2.2", 80),
        connection(30, "zeta", "3.3.3.3", 22),  connection(20, "alpha", "4.4.4.4", 53, "UDP"),
        connection(40, "busy", "5.5.5.5", 1),
    };
    // Only pid 40 has a score; value() gives 0 for the others. By name "busy" would come third,
    // but its score of 3 puts it last.
    const QHash<qint32, qint64> churn = {{40, 3}};
    const QList<RadarProcessGroup> groups = processGroups(list, [&](qint32 pid) { return churn.value(pid); });
    QStringList order;
    for (const RadarProcessGroup& g : groups)
        order << g.processName;
    // Equal scores by name whatever its case; the program whose peers keep changing sinks.
    EXPECT_EQ(order, QStringList({"alpha", "Beta", "zeta", "busy"}));
    // Guards the two index accesses below, which check that the connections of a group keep the
    // order of the list.
    ASSERT_EQ(groups[2].connections.size(), 2);
    EXPECT_EQ(groups[2].connections[0].remoteAddress, QStringLiteral("1.1.1.1"));
    EXPECT_EQ(groups[2].connections[1].remoteAddress, QStringLiteral("3.3.3.3"));
}

TEST(NetworkTabFigures, RadarTextsTellEachStateApart)
{
    struct Case {
        RadarState state;
        qsizetype connections;
        const char* subtitle;
    };
    // The flags are tried in turn: a false first one gives "Scanning…" whatever the others say, a
    // false second one means the connections cannot be read, and the third makes no difference to
    // the text here.
    const QList<Case> cases = {
        {{false, true, true}, 0, "Scanning…"},
        {{true, true, true}, 0, "No program is using the network"},
        {{true, true, false}, 0, "No program is using the network"},
        {{true, false, true}, 0, "Connections cannot be read on this computer"},
        {{true, true, true}, 3, "2 processes · 3 connections"},
    };
    for (const Case& c : cases) {
        QList<ProcessNetworkConnection> list;
        // Connections 0 and 1 get pid 1 and connection 2 gets pid 2, so three connections make two
        // processes. All share the name "p", so counting by name would give one.
        for (qsizetype i = 0; i < c.connections; ++i)
            list.append(connection(i < 2 ? 1 : 2, "p", "9.9.9.9", quint16(i + 1)));
        EXPECT_EQ(radarSubtitle(list, c.state), QString::fromUtf8(c.subtitle));
    }
}

TEST(NetworkTabFigures, EndpointShowsTheNameCutToANameLengthOrTheAddress)
{
    ProcessNetworkConnection c = connection(1, "p", "10.0.0.1", 443);
    EXPECT_EQ(endpointText(c), QStringLiteral("10.0.0.1:443"));
    // 300 letters are cut to 253 and the port is still appended whole; the name replaces the
    // address as soon as it is known.
    c.resolvedHostname = QString(300, QLatin1Char('a'));
    EXPECT_EQ(endpointText(c), QString(253, QLatin1Char('a')) + QStringLiteral(":443"));
}

TEST(NetworkTabFigures, PortFilterMatchesNumberNamesProjectAndService)
{
    // Pids 3 and 4 have a folder too, but "/" and the home folder itself do not count as projects,
    // so the development filter drops both.
    const QList<ListeningPortInfo> ports = {
        listening(1, "node", 5173, home + QStringLiteral("/code/Shop")), // Vite by port, project "Shop"
        listening(2, "postgres", 5432),                                     // a database by port
        listening(3, "cupsd", 631, QStringLiteral("/")),
        listening(4, "helper", 7311, home, QStringLiteral("Editor")),
    };
    struct Case {
        const char* query;
        bool onlyDev;
        QList<qint32> pids;
    };
    // Text and development filter apply together: "cups" finds pid 3 alone but nothing with the
    // filter on, while "post" still finds pid 2.
    const QList<Case> cases = {
        {"", false, {1, 2, 3, 4}},
        {"   \n", false, {1, 2, 3, 4}}, // only spaces: the whole list
        {"54", false, {2}},             // part of a port number
        {"51", false, {1}},
        {"CUPS", false, {3}},           // program name, any case
        {"edit", false, {4}},           // owner application
        {"shop", false, {1}},           // project folder
        {"vite", false, {1}},           // service label
        {"", true, {1, 2}},             // development services and projects only
        {"cups", true, {}},
        {"post", true, {2}},
    };
    // The pids are compared as a list, so the filter also has to keep the order of the ports.
    for (const Case& c : cases) {
        QList<qint32> shown;
        for (const ListeningPortInfo& p : filteredPorts(ports, QString::fromUtf8(c.query), c.onlyDev, home))
            shown << p.pid;
        EXPECT_EQ(shown, c.pids) << c.query << " dev " << c.onlyDev;
    }
}

TEST(NetworkTabFigures, PortTextsAndOwnerBadge)
{
    RadarState scanned{true, true, true};
    EXPECT_EQ(portsEmptyText({}, scanned), QStringLiteral("Nothing is listening"));
    // The unfiltered list tells the two empty screens apart: with one port in it the filter is to
    // blame, with none nothing listens.
    EXPECT_EQ(portsEmptyText({listening(1, "a", 1)}, scanned), QStringLiteral("No ports match current filter."));
    EXPECT_EQ(portsSubtitle({}), QStringLiteral("No open ports"));
    // Ports are counted, not programs: two ports of pid 1 make "2 Active Ports".
    EXPECT_EQ(portsSubtitle({listening(1, "a", 1), listening(1, "a", 2)}), QStringLiteral("2 Active Ports"));
    EXPECT_EQ(portDetailText(listening(42, "a", 1)), QStringLiteral("pid 42 · 127.0.0.1"));
    // An owner that differs from the process name only in case adds nothing, so "Code" for "code"
    // gets no badge while "Editor" does.
    EXPECT_EQ(ownerBadge(listening(1, "code", 1, std::nullopt, QStringLiteral("Code"))), std::nullopt);
    EXPECT_EQ(ownerBadge(listening(1, "code", 1, std::nullopt, QStringLiteral("Editor"))), QStringLiteral("Editor"));
    EXPECT_EQ(stopQuestion(listening(42, "node", 3000)),
              QStringLiteral("Stop “node” (pid 42), which listens on port 3000?"));
}
