/*
 * Checks the path from the kernel's socket dump to the lists of the network radar: netlink bytes
 * become rows, rows are joined to processes by socket inode, and the engine streams the outcome
 * and caches host names. Most tests replace the system with scripted parts: messages built by
 * hand, a socket table and a resolver filled from fields, a process folder made of symbolic links
 * and a name server on loopback. One test reads the real sockets of its own process instead.
 * RadarBench shares its parts with the engine through shared pointers, so a test can change the
 * answers and the clock between calls.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Network/AresHostnameResolver.h"
#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcDescriptorLinks.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QDir>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace quorvel;
using Protocol = InetSocketRow::Protocol;
using State = InetSocketRow::TcpState;

namespace {

// Gives the four address bytes in network order, the form in which the kernel's messages and the
// rows carry them. Expects a valid literal.
QByteArray v4(const char* text)
{
    in_addr address{};
    ::inet_pton(AF_INET, text, &address);
    return QByteArray(reinterpret_cast<const char*>(&address), 4);
}

// As v4(), with sixteen bytes. The length is what tells the two families apart in row().
QByteArray v6(const char* text)
{
    in6_addr address{};
    ::inet_pton(AF_INET6, text, &address);
    return QByteArray(reinterpret_cast<const char*>(&address), 16);
}

// Takes the family from the length of the local address, so both addresses must be of the same
// family.
InetSocketRow row(Protocol protocol, QByteArray local, quint16 localPort, QByteArray remote, quint16 remotePort,
                  State state, quint64 inode)
{
    InetSocketRow r;
    r.protocol = protocol;
    // Has to come before the next line, which moves the bytes out of local.
    r.isIPv6 = local.size() == 16;
    r.localAddress = std::move(local);
    r.localPort = localPort;
    r.remoteAddress = std::move(remote);
    r.remotePort = remotePort;
    r.state = state;
    r.inode = inode;
    return r;
}

class ScriptedSockets : public SocketTableSource {
public:
    // No value means that the table could not be read; an empty list means that it was read and
    // held no socket. The scan reports the two differently.
    std::optional<QList<InetSocketRow>> rows = QList<InetSocketRow>{};
    // A list of pairs rather than a hash: it keeps the order of the processes, and an inode may
    // stand twice under one of them.
    QList<QPair<qint32, QList<quint64>>> holders;
    QHash<qint32, QString> names;
    QHash<qint32, QString> directories;
    int directoryReads = 0;
    std::atomic_int tableReads = 0;

    std::optional<QList<InetSocketRow>> inetSockets() override
    {
        ++tableReads;
        return rows;
    }
    QList<QPair<qint32, QList<quint64>>> socketHolders() override { return holders; }
    std::optional<QString> processName(qint32 pid) override
    {
        // An unknown pid gives no value rather than an empty name, which is what makes the scan
        // fall back to a text such as "PID 200".
        return names.contains(pid) ? std::optional<QString>(names.value(pid)) : std::nullopt;
    }
    std::optional<QString> executablePath(qint32) override { return std::nullopt; }
    std::optional<QString> workingDirectory(qint32 pid) override
    {
        ++directoryReads;
        return directories.contains(pid) ? std::optional<QString>(directories.value(pid)) : std::nullopt;
    }
    // Derived from the pid so that a test can tell whose start time a row carries: pid 100 gives
    // 1000.
    std::optional<quint64> startTime(qint32 pid) override { return quint64(pid) * 10; }
};

// The desktop index is empty, so names can come only from the running applications and the socket
// table. Pid 1 is the program itself unless a test says otherwise, and its sockets are left out.
ProcessNetworkRadarEngine::Scan scan(ScriptedSockets& sockets, const QList<RunningApplication>& running = {},
                                     qint32 ownPid = 1)
{
    static const DesktopApplicationIndex none;
    return ProcessNetworkRadarEngine::scanAllSockets(sockets, running, none, ownPid);
}

// One netlink message of a socket diagnostics dump.
QByteArray diagMessage(int family, int state, quint16 localPort, const QByteArray& local, quint16 remotePort,
                       const QByteArray& remote, quint32 inode, int type = SOCK_DIAG_BY_FAMILY)
{
    // The buffer has the padded size, while nlmsg_len below holds the unpadded one. Messages can
    // so be joined end to end, with each next header aligned as the netlink macros expect.
    QByteArray bytes(NLMSG_SPACE(sizeof(inet_diag_msg)), '\0');
    auto* header = reinterpret_cast<nlmsghdr*>(bytes.data());
    header->nlmsg_len = NLMSG_LENGTH(sizeof(inet_diag_msg));
    header->nlmsg_type = quint16(type);
    auto* message = reinterpret_cast<inet_diag_msg*>(NLMSG_DATA(header));
    message->idiag_family = quint8(family);
    message->idiag_state = quint8(state);
    // The kernel gives ports in network order but the inode in host order, so only the ports are
    // swapped.
    message->id.idiag_sport = htons(localPort);
    message->id.idiag_dport = htons(remotePort);
    // The address fields have room for sixteen bytes. An IPv4 address fills the first four, and
    // the rest stay zero from the fill above.
    std::memcpy(message->id.idiag_src, local.constData(), size_t(local.size()));
    std::memcpy(message->id.idiag_dst, remote.constData(), size_t(remote.size()));
    message->idiag_inode = inode;
    return bytes;
}

// A message whose type alone matters, such as the end of a dump or an error; its int payload stays
// zero.
QByteArray controlMessage(int type)
{
    QByteArray bytes(NLMSG_SPACE(sizeof(int)), '\0');
    auto* header = reinterpret_cast<nlmsghdr*>(bytes.data());
    header->nlmsg_len = NLMSG_LENGTH(sizeof(int));
    header->nlmsg_type = quint16(type);
    return bytes;
}

} // namespace

TEST(NetworkRadarParser, ReadsDumpMessagesUntilTheEnd)
{
    // The second message answers the older TCP request, which dumps both families.
    const QByteArray buffer = diagMessage(AF_INET, TCP_LISTEN, 8080, v4("127.0.0.1"), 0, v4("0.0.0.0"), 77)
                              + diagMessage(AF_INET6, TCP_ESTABLISHED, 40000, v6("::1"), 443, v6("2001:db8::5"), 78,
                                            TCPDIAG_GETSOCK)
                              + controlMessage(NLMSG_DONE);
    QList<InetSocketRow> rows;
    // The caller has to name the protocol, because a diagnostics message has no field for it. That
    // is also why the same kind of message can be parsed as UDP below.
    EXPECT_EQ(NetlinkSocketTable::parseDump(buffer.constData(), size_t(buffer.size()), Protocol::tcp, rows),
              NetlinkSocketTable::ParseResult::done);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], row(Protocol::tcp, v4("127.0.0.1"), 8080, v4("0.0.0.0"), 0, State::listen, 77));
    EXPECT_EQ(rows[1], row(Protocol::tcp, v6("::1"), 40000, v6("2001:db8::5"), 443, State::established, 78));

    // Without its end the dump goes on; an error or a cut message fails it.
    const QByteArray first = diagMessage(AF_INET, TCP_TIME_WAIT, 1, v4("10.0.0.1"), 2, v4("10.0.0.2"), 0);
    // Emptied so that the row looked at below can only come from the next call.
    rows.clear();
    EXPECT_EQ(NetlinkSocketTable::parseDump(first.constData(), size_t(first.size()), Protocol::udp, rows),
              NetlinkSocketTable::ParseResult::more);
    // value() gives a default row when the list is empty, so a parser that adds nothing fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(rows.value(0).state, State::timeWait);
    const QByteArray error = controlMessage(NLMSG_ERROR);
    EXPECT_EQ(NetlinkSocketTable::parseDump(error.constData(), size_t(error.size()), Protocol::tcp, rows),
              NetlinkSocketTable::ParseResult::failed);
    // The header still claims its full length, but the buffer ends eight bytes sooner. The parser
    // must compare the two before it reads the message.
    EXPECT_EQ(NetlinkSocketTable::parseDump(first.constData(), size_t(first.size()) - 8, Protocol::tcp, rows),
              NetlinkSocketTable::ParseResult::failed);
}

TEST(NetworkRadarParser, KernelStatesBecomeTheirTexts)
{
    const struct {
        int kernel;
        const char* text;
    } cases[] = {
        {TCP_ESTABLISHED, "Established"}, {TCP_SYN_SENT, "Syn Sent"},   {TCP_SYN_RECV, "Syn Received"},
        {TCP_FIN_WAIT1, "Fin Wait 1"},    {TCP_FIN_WAIT2, "Fin Wait 2"}, {TCP_TIME_WAIT, "Time Wait"},
        {TCP_CLOSE, "Closed"},            {TCP_CLOSE_WAIT, "Close Wait"}, {TCP_LAST_ACK, "Last Ack"},
        {TCP_LISTEN, "Listening"},        {TCP_CLOSING, "Closing"},      {12, "Syn Received"},
        {0, "Unknown"},                   {13, "Unknown"},
    };
    // Two steps in one: the kernel's number becomes a TcpState, and that becomes the text. State
    // 12 shares its text with TCP_SYN_RECV, and 0 and 13 lie just outside the known range on
    // either side.
    for (const auto& c : cases)
        EXPECT_EQ(ProcessNetworkRadarEngine::stateText(NetlinkSocketTable::stateFromKernel(c.kernel)),
                  QLatin1String(c.text))
            << c.kernel;
}

TEST(NetworkRadarScan, ConnectionsAndListenersFollowTheRules)
{
    ScriptedSockets sockets;
    // Fourteen rows become four listeners and four connections. Two wildcard rows merge into one.
    // Five are dropped: the unconnected UDP socket, the bound UDP socket, the closed TCP one, our
    // own listener and the one that nobody holds.
    sockets.rows = QList<InetSocketRow>{
        // pid 100 "nginx": wildcard listeners on both families give one row; loopback keeps its address.
        row(Protocol::tcp, v4("0.0.0.0"), 8080, v4("0.0.0.0"), 0, State::listen, 1),
        row(Protocol::tcp, v6("::"), 8080, v6("::"), 0, State::listen, 2),
        row(Protocol::tcp, v4("127.0.0.1"), 443, v4("0.0.0.0"), 0, State::listen, 3),
        row(Protocol::tcp, v4("0.0.0.0"), 80, v4("0.0.0.0"), 0, State::listen, 4),
        // pid 200 unnamed: UDP connected, UDP unconnected, UDP bound (never a listener).
        row(Protocol::udp, v4("10.0.0.2"), 5353, v4("10.0.0.9"), 53, State::established, 10),
        row(Protocol::udp, v4("0.0.0.0"), 68, v4("0.0.0.0"), 0, State::closed, 11),
        row(Protocol::udp, v4("0.0.0.0"), 5000, v4("0.0.0.0"), 0, State::listen, 12),
        // pid 300 "Apache" (capital): time wait, closed, an unknown state, a mapped IPv4 peer, the same
        // socket held twice, and a listener on port 80 too.
        row(Protocol::tcp, v4("10.0.0.2"), 50001, v4("93.184.216.34"), 443, State::timeWait, 20),
        row(Protocol::tcp, v4("10.0.0.2"), 50002, v4("93.184.216.35"), 443, State::closed, 21),
        row(Protocol::tcp, v4("10.0.0.2"), 50003, v4("93.184.216.36"), 443, State::unknown, 22),
        row(Protocol::tcp, v6("::ffff:10.0.0.2"), 50004, v6("::ffff:1.2.3.4"), 443, State::established, 23),
        row(Protocol::tcp, v4("0.0.0.0"), 80, v4("0.0.0.0"), 0, State::listen, 24),
        // Our own process, and a socket nobody holds.
        row(Protocol::tcp, v4("0.0.0.0"), 9999, v4("0.0.0.0"), 0, State::listen, 30),
        row(Protocol::tcp, v4("10.0.0.2"), 50005, v4("93.184.216.37"), 443, State::timeWait, 0),
    };
    // Joined to the rows by inode. Pid 1 is the scan's own process, so port 9999 disappears; inode
    // 23 stands twice under pid 300 and must still give one connection.
    sockets.holders = {{1, {30}}, {100, {1, 2, 3, 4}}, {200, {10, 11, 12}}, {300, {20, 21, 22, 23, 23, 24}}};
    sockets.names = {{100, QStringLiteral("nginx")}, {300, QStringLiteral("Apache")}};
    sockets.directories = {{100, QStringLiteral("/srv/site")}};

    const ProcessNetworkRadarEngine::Scan result = scan(sockets);

    QStringList listeners;
    for (const ListeningPortInfo& port : result.listeningPorts)
        listeners << QStringLiteral("%1 %2 %3 %4").arg(port.port).arg(port.localAddress, port.processName,
                                                       port.workingDirectory.value_or(QStringLiteral("-")));
    // Ordered by port, then by process name. The wildcard address of either family reads "*",
    // which is why the two rows for 8080 can merge.
    EXPECT_EQ(listeners, (QStringList{QStringLiteral("80 * Apache -"), QStringLiteral("80 * nginx /srv/site"),
                                      QStringLiteral("443 127.0.0.1 nginx /srv/site"),
                                      QStringLiteral("8080 * nginx /srv/site")}));
    // One read for nginx with its three rows and one for Apache, which has no known folder. Pid
    // 200 listens on nothing, so its folder is not asked for.
    EXPECT_EQ(sockets.directoryReads, 2) << "the folder is read once per listening process";
    EXPECT_EQ(result.listeningPorts[1].startTime, 1000u);
    EXPECT_EQ(result.listeningPorts[1].protocolName, QStringLiteral("TCP"));

    QStringList connections;
    for (const ProcessNetworkConnection& c : result.connections)
        connections << QStringLiteral("%1 %2 %3:%4 %5").arg(c.processName, c.protocolName, c.remoteAddress)
                           .arg(c.remotePort)
                           .arg(c.state);
    // A TCP socket that is closed is dropped, but one in an unknown state is kept. A connected UDP
    // socket reads "Active", and a mapped IPv4 peer keeps its IPv6 spelling.
    EXPECT_EQ(connections, (QStringList{QStringLiteral("Apache TCP 93.184.216.34:443 Time Wait"),
                                        QStringLiteral("Apache TCP 93.184.216.36:443 Unknown"),
                                        QStringLiteral("Apache TCP ::ffff:1.2.3.4:443 Established"),
                                        QStringLiteral("PID 200 UDP 10.0.0.9:53 Active")}));
}

TEST(NetworkRadarScan, NamesComeFromRunningApplicationsFirst)
{
    ScriptedSockets sockets;
    sockets.rows = QList<InetSocketRow>{row(Protocol::tcp, v4("0.0.0.0"), 3000, v4("0.0.0.0"), 0, State::listen, 1),
                                        row(Protocol::tcp, v4("0.0.0.0"), 3000, v4("0.0.0.0"), 0, State::listen, 2)};
    sockets.holders = {{40, {1}}, {41, {2}}};
    sockets.names = {{40, QStringLiteral("code")}, {41, QStringLiteral("alpha")}};
    RunningApplication editor;
    editor.pid = 40;
    editor.localizedName = QStringLiteral("Zed Editor");
    editor.bundleIdentifier = QStringLiteral("dev.zed.Zed");
    // Pid 40 has two names, and the one of the running application wins over "code". With equal
    // ports the names decide the order without regard to case: by bytes the Z would come before
    // the a.
    const ProcessNetworkRadarEngine::Scan result = scan(sockets, {editor});
    ASSERT_EQ(result.listeningPorts.size(), 2);
    EXPECT_EQ(result.listeningPorts[0].processName, QStringLiteral("alpha"));
    EXPECT_EQ(result.listeningPorts[1].processName, QStringLiteral("Zed Editor"));
    EXPECT_EQ(result.listeningPorts[1].bundleIdentifier, QStringLiteral("dev.zed.Zed"));

    // First a table that cannot be read, then one that is empty: both give empty lists, and only
    // tableReadable tells them apart.
    sockets.rows.reset();
    const ProcessNetworkRadarEngine::Scan unreadable = scan(sockets);
    EXPECT_TRUE(unreadable.connections.isEmpty());
    EXPECT_TRUE(unreadable.listeningPorts.isEmpty());
    EXPECT_FALSE(unreadable.tableReadable);
    sockets.rows = QList<InetSocketRow>{};
    EXPECT_TRUE(scan(sockets).tableReadable);
}

// The sockets each process holds, from a process folder of the test's own:
// enough processes to be read on several threads, one of them holding more
// sockets than one run of links reads, answered in pid order with every
// process's sockets in its descriptors' order, and nothing else held.
TEST(NetworkRadarScan, SocketHoldersComeInPidOrderFromEveryDescriptorFolder)
{
    QTemporaryDir proc;
    ASSERT_TRUE(proc.isValid());
    // The targets do not exist and need not: only the text of the link counts, as with the
    // descriptor links of the real process folder.
    const auto link = [&](const QString& path, const QByteArray& target) {
        return ::symlink(target.constData(), QFile::encodeName(proc.filePath(path)).constData()) == 0;
    };
    QList<QPair<qint32, QList<quint64>>> expected;
    // A server: its links are read in several runs, and joined in the order its folder lists them.
    ASSERT_TRUE(QDir(proc.path()).mkpath(QStringLiteral("1/fd")));
    // Three full runs and a rest of five, so that both the joining of runs and a last, shorter run
    // are covered. Descriptor n holds inode 100000 + n.
    for (qsizetype fd = 0; fd < 3 * NetlinkSocketTable::linksPerHolderRun + 5; ++fd)
        ASSERT_TRUE(link(QStringLiteral("1/fd/%1").arg(fd), "socket:[" + QByteArray::number(100000 + fd) + "]"));
    QList<quint64> served;
    // A folder need not list its names in numeric order, so the expected order is taken from the
    // same listing function that the links are read by.
    for (const QByteArray& name : procfd::descriptorNames(proc.path(), 1))
        served.append(100000 + name.toULongLong());
    ASSERT_EQ(served.size(), 3 * NetlinkSocketTable::linksPerHolderRun + 5);
    expected.append({1, served});
    // Five threads' worth of processes, besides the server above. Pid 4, for example, holds socket
    // 40 and is expected as {4, {40}}.
    for (qint32 pid = 2; pid < 2 + 5 * NetlinkSocketTable::processesPerHolderThread; ++pid) {
        ASSERT_TRUE(QDir(proc.path()).mkpath(QStringLiteral("%1/fd").arg(pid)));
        ASSERT_TRUE(link(QStringLiteral("%1/fd/0").arg(pid), "/dev/null"));
        // Such a process must be missing from the answer, not stand there with an empty list.
        if (pid % 3 == 0)
            continue; // holds no socket
        ASSERT_TRUE(link(QStringLiteral("%1/fd/3").arg(pid), "socket:[" + QByteArray::number(pid * 10) + "]"));
        // Has the same shape as a socket link, so only the word before the bracket keeps its
        // number out of the answer.
        ASSERT_TRUE(link(QStringLiteral("%1/fd/4").arg(pid), "pipe:[" + QByteArray::number(pid) + "]"));
        expected.append({pid, {quint64(pid) * 10}});
    }
    // A folder whose name is not a number is no process of its own, so socket 1 must not turn up.
    ASSERT_TRUE(QDir(proc.path()).mkpath(QStringLiteral("self/fd")));
    ASSERT_TRUE(link(QStringLiteral("self/fd/3"), "socket:[1]"));
    // Compares whole lists, order included, so results that were joined as the threads finished
    // would fail here.
    EXPECT_EQ(NetlinkSocketTable(proc.path()).socketHolders(), expected);
}

TEST(NetworkRadarScan, FindsThisProcessesLoopbackListenerAndConnection)
{
    QTcpServer server;
    // Port 0 lets the system pick a free one, so the test cannot collide with another program;
    // serverPort() tells which it was.
    ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), server.serverPort());
    ASSERT_TRUE(client.waitForConnected(60000));
    ASSERT_TRUE(test::waitUntil([&] { return server.hasPendingConnections(); }, 60000));
    // The server is the parent of this socket. Declared after the server, the pointer deletes the
    // socket first, and the server then no longer has it as a child.
    std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    // An IPv6 listener too where the machine has IPv6 loopback.
    QTcpServer server6;
    const bool ipv6 = server6.listen(QHostAddress(QStringLiteral("::1")), 0);

    NetlinkSocketTable table;
    // Both families of TCP come from one dump: each socket is in the table once.
    const std::optional<QList<InetSocketRow>> rows = table.inetSockets();
    ASSERT_TRUE(rows);
    QSet<quint64> inodes;
    for (const InetSocketRow& found : *rows) {
        // Sockets that no process holds any more, such as those in time wait, all report inode 0,
        // so it says nothing about duplicates.
        if (found.inode == 0)
            continue;
        const qsizetype before = inodes.size();
        inodes.insert(found.inode);
        EXPECT_EQ(inodes.size(), before + 1) << "socket " << found.inode << " listed twice";
    }
    static const DesktopApplicationIndex none;
    // Our own process is normally left out; here it is the one looked at.
    const ProcessNetworkRadarEngine::Scan result = ProcessNetworkRadarEngine::scanAllSockets(table, {}, none, -1);
    const qint32 self = qint32(::getpid());
    // The table holds the sockets of other programs too, so the pid is compared along with the
    // port.
    const auto listener = std::find_if(result.listeningPorts.begin(), result.listeningPorts.end(), [&](const auto& p) {
        return p.pid == self && p.port == server.serverPort();
    });
    ASSERT_NE(listener, result.listeningPorts.end());
    EXPECT_EQ(listener->localAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(listener->workingDirectory, QDir::currentPath());
    // Both ends of the connection belong to this process. Only the client's end has the server's
    // port as its remote port, and the local port settles which client it is.
    const auto connection = std::find_if(result.connections.begin(), result.connections.end(), [&](const auto& c) {
        return c.pid == self && c.remotePort == server.serverPort() && c.localPort == client.localPort();
    });
    ASSERT_NE(connection, result.connections.end());
    EXPECT_EQ(connection->state, QStringLiteral("Established"));
    EXPECT_EQ(connection->remoteAddress, QStringLiteral("127.0.0.1"));
    if (ipv6) {
        const auto listener6 = std::find_if(result.listeningPorts.begin(), result.listeningPorts.end(), [&](const auto& p) {
            return p.pid == self && p.port == server6.serverPort();
        });
        ASSERT_NE(listener6, result.listeningPorts.end());
        EXPECT_EQ(listener6->localAddress, QStringLiteral("::1"));
    }
}

namespace {

// Answers from a table and counts how often it is asked, which is how the tests tell a cached name
// from a new lookup. The lookups run on another thread, so names may change only while none is
// running.
class ScriptedResolver : public HostnameResolver {
public:
    QHash<QString, QString> names;
    std::atomic_int lookups = 0;
    std::atomic_bool waitForCancel = false;

    std::optional<QString> reverseLookup(const QString& address, int, const std::atomic_bool& cancelled) override
    {
        ++lookups;
        // Holds the lookup open until it is cancelled or the flag is taken back, so a test can act
        // while one is surely running.
        while (waitForCancel && !cancelled)
            std::this_thread::yield();
        return names.contains(address) ? std::optional<QString>(names.value(address)) : std::nullopt;
    }
};

template <typename T>
T await(QFuture<T> future)
{
    // Reports a timeout before result() is called, since result() itself would go on waiting for
    // an unfinished future.
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    return future.result();
}

struct RadarBench {
    std::shared_ptr<ScriptedSockets> sockets = std::make_shared<ScriptedSockets>();
    std::shared_ptr<ScriptedResolver> resolver = std::make_shared<ScriptedResolver>();
    // The engine's clock reads through this pointer, so a test moves time on by assigning to what
    // it points to.
    std::shared_ptr<Date> now = std::make_shared<Date>(Date(800000000));
    std::unique_ptr<ProcessNetworkRadarEngine> engine;

    RadarBench()
    {
        // One connection, held by pid 70: every scan gives a list of exactly one until a test
        // changes the rows.
        sockets->rows = QList<InetSocketRow>{
            row(Protocol::tcp, v4("10.0.0.2"), 50000, v4("93.184.216.34"), 443, State::established, 5)};
        sockets->holders = {{70, {5}}};
        ProcessNetworkRadarEngine::Dependencies d;
        d.sockets = sockets;
        d.resolver = resolver;
        // Copies the shared pointer into the clock, so it does not depend on the bench object and
        // still sees each new time.
        d.clock = [now = now] { return *now; };
        d.ownPid = 1;
        engine = std::make_unique<ProcessNetworkRadarEngine>(std::move(d));
    }
};

} // namespace

TEST(NetworkRadarEngine, StreamsDeliverAndANewStreamEndsTheOld)
{
    RadarBench bench;
    QObject context;
    int firstLists = 0;
    int firstFinished = 0;
    // Counts only the lists that hold the one connection of the bench; a list of another size
    // would leave the wait below to time out.
    RadarStream first = bench.engine->stream(
        0.02, &context, [&](const QList<ProcessNetworkConnection>& list) { firstLists += list.size() == 1; },
        [&] { ++firstFinished; });
    ASSERT_TRUE(test::waitUntil([&] { return firstLists >= 2; }, 60000));

    int secondLists = 0;
    int secondFinished = 0;
    RadarStream second = bench.engine->stream(
        0.02, &context, [&](const QList<ProcessNetworkConnection>&) { ++secondLists; }, [&] { ++secondFinished; });
    ASSERT_TRUE(test::waitUntil([&] { return firstFinished == 1; }, 60000));
    EXPECT_FALSE(first.isActive());

    // The replaced stream's own stop comes late: it must not end its successor.
    first.cancel();
    // Counted from after the late cancel: three more lists show that the second stream is still
    // ticking and not just delivering what was already on its way.
    const int before = secondLists;
    ASSERT_TRUE(test::waitUntil([&] { return secondLists >= before + 3; }, 60000));
    EXPECT_TRUE(second.isActive());
    EXPECT_EQ(secondFinished, 0);
    EXPECT_EQ(firstFinished, 1);

    // An empty table still gives a list on every tick.
    bench.sockets->rows = QList<InetSocketRow>{};
    int empties = 0;
    // Given without a finish callback, which is optional. Starting it ends the second stream, as
    // checked at the end.
    RadarStream third = bench.engine->stream(0.02, &context, [&](const QList<ProcessNetworkConnection>& list) {
        empties += list.isEmpty();
    });
    ASSERT_TRUE(test::waitUntil([&] { return empties >= 2; }, 60000));
    EXPECT_EQ(secondFinished, 1);
}

TEST(NetworkRadarEngine, HostNamesAreCachedAndExpire)
{
    RadarBench bench;
    bench.resolver->names = {{QStringLiteral("93.184.216.34"), QStringLiteral("example.net")}};
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("93.184.216.34"))), QStringLiteral("example.net"));
    // The resolver has no name for this address. That answer is cached like a name, only for a
    // shorter time.
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("10.9.9.9"))), std::nullopt);
    EXPECT_EQ(bench.resolver->lookups, 2);
    // Both answers, the absence too, come from the cache.
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("93.184.216.34"))), QStringLiteral("example.net"));
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("10.9.9.9"))), std::nullopt);
    EXPECT_EQ(bench.resolver->lookups, 2);

    // An absence is asked again after five minutes, a name after an hour.
    *bench.now = bench.now->addingSeconds(ProcessNetworkRadarEngine::absenceLifetimeSeconds);
    // The resolver now knows a name, so the next answer also shows that the old absence is gone.
    // An absence expires exactly at its limit, while the name, cached at the same time, is still
    // valid: three lookups in all, not four.
    bench.resolver->names.insert(QStringLiteral("10.9.9.9"), QStringLiteral("printer.lan"));
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("10.9.9.9"))), QStringLiteral("printer.lan"));
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("93.184.216.34"))), QStringLiteral("example.net"));
    EXPECT_EQ(bench.resolver->lookups, 3);
    *bench.now = bench.now->addingSeconds(ProcessNetworkRadarEngine::nameLifetimeSeconds);
    // By now the name is older than its lifetime, so it is looked up once more although the answer
    // is the same.
    EXPECT_EQ(await(bench.engine->resolveHostname(QStringLiteral("93.184.216.34"))), QStringLiteral("example.net"));
    EXPECT_EQ(bench.resolver->lookups, 4);
}

TEST(NetworkRadarEngine, ALookupStillRunningEndsWithTheEngine)
{
    RadarBench bench;
    bench.resolver->waitForCancel = true;
    QFuture<std::optional<QString>> pending = bench.engine->resolveHostname(QStringLiteral("192.0.2.1"));
    // Waits until the lookup is inside the resolver; otherwise the engine could go before there
    // was anything to cancel.
    ASSERT_TRUE(test::waitUntil([&] { return bench.resolver->lookups == 1; }, 60000));
    bench.engine.reset();
    // The future outlives the engine and must still finish, without a name, instead of leaving its
    // holder waiting.
    EXPECT_EQ(await(pending), std::nullopt);
}

namespace {

// A name server on loopback: silent, or answering every PTR question with `name`.
class LoopbackNameServer {
public:
    explicit LoopbackNameServer(QByteArray name = {})
        : m_name(std::move(name))
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // The port stays zero, so bind() picks a free one, and getsockname() reads it back for
        // servers().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Without a name no thread reads the socket. It is still bound, so a question is accepted
        // and left unanswered, which the client sees as silence and not as a refused port.
        if (!m_name.isEmpty())
            m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackNameServer()
    {
        // The flag comes first, as serve() would not end without it, and the socket is closed only
        // after the thread that uses it has ended. A silent server has no thread to join.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    QString servers() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    std::atomic_int questions = 0;

private:
    void serve()
    {
        while (!m_stop) {
            pollfd polled{m_fd, POLLIN, 0};
            // The wait is short so that the loop looks at m_stop again even when no question
            // comes.
            if (::poll(&polled, 1, 50) <= 0)
                continue;
            char query[512];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t size = ::recvfrom(m_fd, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            // A DNS header is twelve bytes; anything shorter is no question and is not counted.
            if (size < 12)
                continue;
            ++questions;
            // The question ends after its name (labels, then a zero byte) and four bytes of type and class.
            qsizetype end = 12;
            while (end < size && query[end] != 0)
                end += 1 + quint8(query[end]);
            end += 5;
            if (end > size)
                continue;
            // Starting from the question keeps its id, by which the client matches the answer to
            // its request. Whatever followed the question is cut off, so the counts of further
            // records are set to zero below.
            QByteArray answer(query, int(end));
            answer[2] = char(0x81); // a response, recursion desired
            answer[3] = char(0x80); // recursion available, no error
            answer[6] = 0;
            answer[7] = 1; // one answer
            answer[8] = answer[9] = answer[10] = answer[11] = 0;
            QByteArray rdata;
            // Writes the name as labels again: "host-7.example.net" becomes 6, host-7, 7, example,
            // 3, net and a closing zero, twenty bytes in all.
            for (const QByteArray& label : m_name.split('.'))
                rdata += char(label.size()) + label;
            rdata += '\0';
            // The length is given because the text contains zero bytes, at which a plain string
            // would end.
            answer += QByteArray("\xc0\x0c\x00\x0c\x00\x01\x00\x00\x0e\x10", 10);
            // The length of the name data goes high byte first, as DNS wants it: twenty is sent as
            // 0 and 20.
            answer += char(rdata.size() >> 8);
            answer += char(rdata.size() & 0xff);
            answer += rdata;
            ::sendto(m_fd, answer.constData(), size_t(answer.size()), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        }
    }

    QByteArray m_name;
    int m_fd = -1;
    quint16 m_port = 0;
    // Set by the destructor on one thread and read by serve() on another, hence atomic.
    std::atomic_bool m_stop = false;
    std::thread m_thread;
};

} // namespace

TEST(NetworkRadarResolver, AsksTheServersAndGivesUpOnSilence)
{
    const std::atomic_bool notCancelled = false;
    LoopbackNameServer answering("host-7.example.net");
    AresHostnameResolver resolver({answering.servers(), QStringLiteral("b")});
    EXPECT_EQ(resolver.reverseLookup(QStringLiteral("192.0.2.7"), 10000, notCancelled), QStringLiteral("host-7.example.net"));
    // The server gives the same name to every question, so this shows only that an IPv6 address is
    // turned into a question too.
    EXPECT_EQ(resolver.reverseLookup(QStringLiteral("2001:db8::7"), 10000, notCancelled), QStringLiteral("host-7.example.net"));
    // One question for each address: neither lookup was repeated.
    EXPECT_EQ(answering.questions, 2);
    EXPECT_EQ(resolver.reverseLookup(QStringLiteral("not an address"), 10000, notCancelled), std::nullopt);

    // A server that never answers: the lookup ends at its deadline, or at once when cancelled.
    LoopbackNameServer silent;
    AresHostnameResolver silentResolver({silent.servers(), QStringLiteral("b")});
    // A short deadline, so the silence is given up on quickly.
    EXPECT_EQ(silentResolver.reverseLookup(QStringLiteral("192.0.2.8"), 200, notCancelled), std::nullopt);
    const std::atomic_bool cancelled = true;
    // The deadline is far longer than a test would run, so only the flag, already set before the
    // call, can end this lookup early.
    EXPECT_EQ(silentResolver.reverseLookup(QStringLiteral("192.0.2.9"), 600000, cancelled), std::nullopt);
}
