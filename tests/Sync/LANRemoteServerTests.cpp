/*
 * Runs a real LANRemoteServer on loopback and talks to it over TCP sockets, with the keyring,
 * token file, random source, clock and advertiser replaced where a test needs to steer them. The
 * fixture builds a token store and a server on top of it; startListening waits for the port, and
 * roundTrip seals one command, sends it and opens the answer. The handler runs on the test's
 * thread, so waits have to keep the event loop turning. Later tests cover connection limits, stop
 * and pause, a token that cannot be had yet, and private D-Bus buses without a Secret Service or
 * Avahi.
 */
#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"
#include "QuorvelKit/Platform/Linux/Network/AvahiServiceAdvertiser.h"
#include "QuorvelKit/Platform/RandomSource.h"
#include "QuorvelKit/Platform/ServiceAdvertiser.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/LANAuthTokenStore.h"
#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteFraming.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>

#include <sys/socket.h>
#include <sys/stat.h>

// GIO's headers use a field named like Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

using namespace quorvel;

namespace lanservertest {

// Also the initial contents of ServerTokenStorage, so a default keyring hands the server the same
// token that requestLine seals with.
const QString serverToken = QStringLiteral("00112233445566778899aabbccddeeff");
// The server's clock stands still at this value, so command ages in the tests are exact.
constexpr double serverNow = 787000000.0;
// An upper limit, not a delay: a wait ends as soon as its condition holds.
constexpr int waitMs = 15000;

// Stands in for the keyring and for the token file. The mutex guards the members, so a test can
// change or count them while another thread reads.
class ServerTokenStorage : public CloudKeyStorage {
public:
    ServerTokenStorage() = default;
    // Sets only the status: the stored bytes stay serverToken until set() or write() replaces
    // them, and read() returns them whatever the status is.
    explicit ServerTokenStorage(Status initial) : status(initial) {}
    ReadResult read() override
    {
        std::lock_guard lock(mutex);
        // Failed reads count too, which is how a test sees the server try again.
        ++reads;
        return {status, stored, {}};
    }
    bool write(const QByteArray& key) override
    {
        std::lock_guard lock(mutex);
        if (!writable)
            return false;
        // A successful write makes later reads report found. A refused one leaves both the status
        // and the key as they were.
        stored = key;
        status = Status::found;
        return true;
    }
    void erase() override {}
    QString changeToken() const override { return {}; }
    void set(Status s, const QByteArray& value)
    {
        std::lock_guard lock(mutex);
        status = s;
        stored = value;
    }
    void setWritable(bool canWrite)
    {
        std::lock_guard lock(mutex);
        writable = canWrite;
    }
    int readCount()
    {
        std::lock_guard lock(mutex);
        return reads;
    }

private:
    std::mutex mutex;
    Status status = Status::found;
    QByteArray stored = serverToken.toUtf8();
    bool writable = true;
    int reads = 0;
};

// Every message this process logs while the guard lives, from any thread.
class CapturedLog {
public:
    struct Entry {
        QtMsgType type;
        QString category;
        QString text;
    };
    // The pointer is set before the handler is installed and cleared only after it is removed, so
    // the handler has a target from its first message on. There is one pointer for the process, so
    // two guards must not overlap.
    CapturedLog()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&CapturedLog::handle);
    }
    ~CapturedLog()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Returns a copy taken under the lock, so callers can walk it while other threads go on
    // logging.
    QList<Entry> entries()
    {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }
    QList<Entry> warnings(const QString& category)
    {
        QList<Entry> found;
        for (const Entry& entry : entries())
            if (entry.type == QtWarningMsg && entry.category == category)
                found.append(entry);
        return found;
    }
    bool mentions(const QString& text)
    {
        const QList<Entry> all = entries();
        return std::any_of(all.begin(), all.end(), [&](const Entry& entry) { return entry.text.contains(text); });
    }

private:
    static CapturedLog*& current()
    {
        static CapturedLog* log = nullptr;
        return log;
    }
    // Messages are kept here and not passed on to the previous handler, so they are not printed
    // while a guard lives. A null category is stored as an empty string.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (CapturedLog* log = current()) {
            std::lock_guard lock(log->m_mutex);
            log->m_entries.append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        }
    }

    QtMessageHandler m_previous = nullptr;
    std::mutex m_mutex;
    QList<Entry> m_entries;
};

const QString lanLogCategory = QStringLiteral("quorvel.sync.lan");

// Gives the same bytes on each call, so a test can work out beforehand which token a store
// generates.
class ServerRandom : public RandomSource {
public:
    bool fill(char* data, qsizetype size) override
    {
        std::fill(data, data + size, 'r');
        return true;
    }
};

// Keeps the announcements and counts the withdrawals, under a lock so that the server may call
// from a thread other than the test's.
class RecordingAdvertiser : public ServiceAdvertiser {
public:
    void advertise(const ServiceAnnouncement& announcement) override
    {
        std::lock_guard lock(mutex);
        announced.append(announcement);
    }
    void withdraw() override
    {
        std::lock_guard lock(mutex);
        ++withdrawals;
    }
    QList<ServiceAnnouncement> announcements()
    {
        std::lock_guard lock(mutex);
        return announced;
    }
    int withdrawCount()
    {
        std::lock_guard lock(mutex);
        return withdrawals;
    }

private:
    std::mutex mutex;
    QList<ServiceAnnouncement> announced;
    int withdrawals = 0;
};

RemoteCommandEnvelope serverEnvelope(double issuedAt = serverNow)
{
    RemoteCommandEnvelope e;
    // A new ID for each call, so two envelopes with otherwise equal fields are two commands and
    // the second is not taken for a replay.
    e.commandID = QUuid::createUuid();
    // The same identifier that makeServer gives as deviceID, so the command is for this device
    // unless a test changes it.
    e.targetDeviceID = QStringLiteral("0D7C2D4E-1F0B-4B5E-9C3A-2B1D4E5F6A7B");
    e.targetDeviceName = QStringLiteral("Desk");
    e.senderDeviceName = QStringLiteral("Phone");
    e.action = RemoteCommandAction::toggleKeepAwake;
    e.issuedAt = Date(issuedAt);
    return e;
}

QByteArray requestLine(const RemoteCommandEnvelope& envelope, const QString& token = serverToken)
{
    // Sealing draws a new nonce each time, so a test that wants a true repeat has to send the same
    // bytes again.
    return *LANRemoteCrypto::sealRequest(envelope, token);
}

// One client connection, driven from the test's event loop (the server's
// main-thread half needs that loop running).
struct LanClient {
    explicit LanClient(quint16 port, const QHostAddress& from = QHostAddress::LocalHost,
                       const QHostAddress& to = QHostAddress::LocalHost)
    {
        // The slots capture this, so a client must stay where it was built; tests that keep
        // several hold them through unique_ptr. They are connected before connectToHost, so an
        // early close is not missed.
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] {
            // The last bytes may arrive together with the close. They are read before closed is
            // set, so whoever waited for the close sees the whole answer.
            if (socket.isOpen())
                received += socket.readAll();
            closed = true;
        });
        if (from != QHostAddress::LocalHost)
            socket.bind(from);
        socket.connectToHost(to, port);
        // A connection over a limit may be closed as soon as it is made.
        connected = test::waitUntil([this] { return closed || socket.state() == QAbstractSocket::ConnectedState; }, waitMs);
        // Turns off the joining of small writes, so bytes written one at a time can travel as
        // separate segments.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    void sendBytewise(const QByteArray& bytes)
    {
        for (char byte : bytes) {
            socket.write(&byte, 1);
            socket.flush();
            QCoreApplication::processEvents();
        }
    }
    // Closes only the sending half: the server sees the end of the input while its answer can
    // still come back. Closing the whole socket would lose that answer.
    void finishSending() { ::shutdown(static_cast<int>(socket.socketDescriptor()), SHUT_WR); }
    bool waitClosed() { return test::waitUntil([this] { return closed; }, waitMs); }

    QTcpSocket socket;
    QByteArray received;
    bool connected = false;
    bool closed = false;
};

} // namespace lanservertest

using namespace lanservertest;

class LANRemoteServerTest : public ::testing::Test {
protected:
    void makeServer(LANRemoteServer::Limits limits = {}, ServiceAdvertiser* announcer = nullptr)
    {
        // The usual setup: the keyring has the token and the token file reports none.
        makeServer(storage, noFile, limits, announcer);
    }
    void makeServer(CloudKeyStorage& keyring, CloudKeyStorage& file, LANRemoteServer::Limits limits = {},
                    ServiceAdvertiser* announcer = nullptr)
    {
        tokens = std::make_unique<LANAuthTokenStore>(keyring, file, settings, random);
        LANRemoteServer::Dependencies deps;
        // A plain pointer, so the store in tokens has to live as long as the server that uses it.
        deps.tokens = tokens.get();
        deps.advertiser = announcer ? announcer : &advertiser;
        // now is atomic, so the clock can be read from any thread.
        deps.clock = [this] { return Date(now.load()); };
        deps.serviceName = [] { return QStringLiteral("Desk"); };
        deps.deviceID = [] { return QStringLiteral("0D7C2D4E-1F0B-4B5E-9C3A-2B1D4E5F6A7B"); };
        deps.listenAddress = QHostAddress::LocalHost;
        deps.limits = limits;
        server = std::make_unique<LANRemoteServer>(std::move(deps));
    }

    LANRemoteServer::CommandHandler recordingHandler()
    {
        return [this](const RemoteCommandEnvelope& envelope) {
            // handled has no lock. It relies on the server calling its handler on the test's
            // thread.
            handled.append(envelope);
            RemoteCommandAck ack;
            ack.commandID = envelope.commandID;
            ack.action = envelope.action;
            ack.executedAt = Date(serverNow);
            ack.resultMessage = QStringLiteral("Done");
            ack.transportChannel = QStringLiteral("lan");
            return QtFuture::makeReadyFuture(ack);
        };
    }

    quint16 startListening(LANRemoteServer::CommandHandler handler)
    {
        server->start(std::move(handler));
        // The port is known only once the listener runs, which may take some turns of the event
        // loop. On a timeout the expectation fails and the caller gets 0.
        EXPECT_TRUE(test::waitUntil([this] { return server->listeningPort().has_value(); }, waitMs));
        return server->listeningPort().value_or(0);
    }

    // One request; the response opened, or absent when nothing (or nothing
    // that opens) came back before the server closed the connection.
    std::optional<LANRemoteResponse> roundTrip(quint16 port, const RemoteCommandEnvelope& envelope,
                                               const QString& token = serverToken)
    {
        LanClient client(port);
        client.send(requestLine(envelope, token));
        // The server closes the connection after its one answer, so the close marks the received
        // bytes as complete.
        EXPECT_TRUE(client.waitClosed());
        if (client.received.isEmpty())
            return std::nullopt;
        EXPECT_EQ(client.received.count('\n'), 1);
        // Opened with the ID that was sent, so an answer to a different command comes back as
        // absent.
        return LANRemoteCrypto::openResponse(client.received, envelope.commandID, token);
    }

    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    ServerTokenStorage storage;
    ServerTokenStorage noFile{CloudKeyStorage::Status::notFound};
    ServerRandom random;
    RecordingAdvertiser advertiser;
    std::atomic<double> now{serverNow};
    // Members are destroyed in reverse order, so the server goes before the token store it points
    // to, and the store before the storages it was built on.
    std::unique_ptr<LANAuthTokenStore> tokens;
    std::unique_ptr<LANRemoteServer> server;
    QList<RemoteCommandEnvelope> handled;
};

TEST_F(LANRemoteServerTest, AnswersOneSealedCommandAndAnnouncesItself)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    ASSERT_NE(port, 0);
    EXPECT_EQ(server->authToken(), serverToken);

    const RemoteCommandEnvelope envelope = serverEnvelope();
    const auto response = roundTrip(port, envelope);
    ASSERT_TRUE(response);
    ASSERT_TRUE(response->ack);
    EXPECT_EQ(response->ack->commandID, envelope.commandID);
    EXPECT_EQ(response->ack->resultMessage, QStringLiteral("Done"));
    EXPECT_FALSE(response->errorMessage);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first(), envelope);

    const auto announced = advertiser.announcements();
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name, QStringLiteral("Desk"));
    EXPECT_EQ(announced.first().type, QStringLiteral("_quorvel._tcp"));
    EXPECT_EQ(announced.first().port, port);
    // The lists are compared element by element, so the order of the two entries counts. The v
    // entry is the version number that sealed frames carry.
    const QList<QPair<QString, QString>> txt{{QStringLiteral("id"), QStringLiteral("0D7C2D4E-1F0B-4B5E-9C3A-2B1D4E5F6A7B")},
                                             {QStringLiteral("v"), QStringLiteral("2")}};
    EXPECT_EQ(announced.first().txt, txt);
}

TEST_F(LANRemoteServerTest, HowTheLineArrivesTable)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    enum class Way { bytewise, noLineFeedThenFinish, twoLinesAtOnce, carriageReturn };
    const std::pair<const char*, Way> ways[] = {{"1-byte chunks", Way::bytewise},
                                                {"no line feed, then end of sending", Way::noLineFeedThenFinish},
                                                {"a second line in the same write", Way::twoLinesAtOnce},
                                                {"CR LF", Way::carriageReturn}};
    for (const auto& [name, way] : ways) {
        handled.clear();
        const RemoteCommandEnvelope envelope = serverEnvelope();
        const QByteArray line = requestLine(envelope);
        LanClient client(port);
        switch (way) {
        case Way::bytewise:
            client.sendBytewise(line);
            break;
        case Way::noLineFeedThenFinish:
            // The end of sending takes the place of the line feed. With neither, the server could
            // only wait for the rest of the line until its deadline.
            client.send(line.chopped(1));
            client.finishSending();
            break;
        case Way::twoLinesAtOnce:
            // The second line is a valid command with its own ID, so handled staying at 1 shows
            // that a connection serves one command and drops what follows.
            client.send(line + requestLine(serverEnvelope()));
            break;
        case Way::carriageReturn:
            client.send(line.chopped(1) + "\r\n");
            break;
        }
        ASSERT_TRUE(client.waitClosed()) << name;
        EXPECT_EQ(handled.size(), 1) << name;
        EXPECT_EQ(client.received.count('\n'), 1) << name;
        const auto response = LANRemoteCrypto::openResponse(client.received, envelope.commandID, serverToken);
        ASSERT_TRUE(response && response->ack) << name;
        EXPECT_EQ(response->ack->commandID, envelope.commandID) << name;
    }
}

TEST_F(LANRemoteServerTest, RequestLineByteLimit)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    const RemoteCommandEnvelope envelope = serverEnvelope();
    // The line feed is taken off because the limit does not count it. Spaces then fill the line up
    // to exactly 65,536 bytes.
    const QByteArray frame = requestLine(envelope).chopped(1);
    // Leading white space is allowed before the JSON object.
    const QByteArray atLimit = QByteArray(LANRemoteFraming::maxRequestBytes - frame.size(), ' ') + frame;
    ASSERT_EQ(atLimit.size(), 65536);

    LanClient edge(port);
    edge.send(atLimit);
    // Sent apart from the rest, so the server may hold a full line with no line feed yet. It must
    // wait for it and not close.
    edge.send("\n");
    ASSERT_TRUE(edge.waitClosed());
    const auto response = LANRemoteCrypto::openResponse(edge.received, envelope.commandID, serverToken);
    EXPECT_TRUE(response && response->ack) << "65,536 bytes and then the line feed are served";

    LanClient over(port);
    // With 65,537 bytes and no line feed, no line within the limit can come of this any more, so
    // the connection ends without an answer.
    over.send(QByteArray(65537, ' '));
    ASSERT_TRUE(over.waitClosed()) << "one byte more without a line feed closes";
    EXPECT_TRUE(over.received.isEmpty());
    EXPECT_EQ(handled.size(), 1);
}

TEST_F(LANRemoteServerTest, OutsidersAndTheirFramesGetNothing)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    // Well formed and properly sealed, but under a different token, so it has to fail at
    // authentication and not at parsing.
    const QByteArray otherToken = requestLine(serverEnvelope(), QStringLiteral("ffeeddccbbaa99887766554433221100"));
    const QByteArray sealedResponse = *LANRemoteCrypto::sealResponse(LANRemoteResponse(std::nullopt, QStringLiteral("x")),
                                                                       QUuid::createUuid(), serverToken);
    const std::pair<const char*, QByteArray> cases[] = {
        {"another token", otherToken},
        {"a response line sent as a request", sealedResponse},
        {"not JSON", QByteArray("GET / HTTP/1.1\r\n\r\n")},
        {"an empty line", QByteArray("\n")},
    };
    for (const auto& [name, bytes] : cases) {
        LanClient client(port);
        client.send(bytes);
        ASSERT_TRUE(client.waitClosed()) << name;
        // Nothing at all comes back, unlike an expired or misaddressed command, whose sender holds
        // the token and gets a sealed reason.
        EXPECT_TRUE(client.received.isEmpty()) << name;
    }
    // No bytes and then the end of sending: this has to end the connection as well, with no answer
    // and no call of the handler.
    LanClient silent(port);
    silent.finishSending();
    ASSERT_TRUE(silent.waitClosed());
    EXPECT_TRUE(silent.received.isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(LANRemoteServerTest, AgeEdges)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    // Ages in seconds, taken off the server's fixed clock. 20.0 gives 786999980 and passes, while
    // 20.5 is half a second too old. Negative ages lie in the future: 30 seconds ahead passes and
    // 31 does not. Both limits themselves belong to the accepted range.
    const std::pair<double, bool> ages[] = {{20.0, true}, {20.5, false}, {-30.0, true}, {-31.0, false}, {0.0, true}};
    for (const auto& [age, passes] : ages) {
        handled.clear();
        const auto response = roundTrip(port, serverEnvelope(serverNow - age));
        ASSERT_TRUE(response) << age;
        if (passes) {
            EXPECT_TRUE(response->ack) << age;
            EXPECT_EQ(handled.size(), 1) << age;
        } else {
            EXPECT_FALSE(response->ack) << age;
            EXPECT_EQ(response->errorMessage, QStringLiteral("Expired LAN command")) << age;
            EXPECT_TRUE(handled.isEmpty()) << age;
        }
    }
}

// A requester that holds the pairing may still name another of the user's
// devices: nothing runs here and the answer says why. A command that names
// no identifier goes to the handler, which goes by the name.
TEST_F(LANRemoteServerTest, ACommandForAnotherDeviceIsRefused)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    const struct {
        const char* name;
        QString target;
        bool handled;
    } cases[] = {
        {"another device", QStringLiteral("7A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"), false},
        {"this one", QStringLiteral("0D7C2D4E-1F0B-4B5E-9C3A-2B1D4E5F6A7B"), true},
        {"no identifier", QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handled.clear();
        RemoteCommandEnvelope envelope = serverEnvelope();
        envelope.targetDeviceID = c.target;
        const auto response = roundTrip(port, envelope);
        ASSERT_TRUE(response);
        EXPECT_EQ(handled.size(), c.handled ? 1 : 0);
        // The answer has an ack exactly when the handler ran. A refusal is still sealed, so
        // roundTrip can open it and read the reason.
        EXPECT_EQ(response->ack.has_value(), c.handled);
        if (!c.handled)
            EXPECT_EQ(response->errorMessage, QStringLiteral("Command for another device"));
    }
}

// A repeated line is dropped without an answer, although it is sealed with the right token and
// still fresh by the clock.
TEST_F(LANRemoteServerTest, AReplayIsRefused)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    const RemoteCommandEnvelope envelope = serverEnvelope();
    const QByteArray line = requestLine(envelope);
    LanClient first(port);
    first.send(line);
    // The first exchange has to be over before the copy goes out, or either of the two could be
    // the one that is served.
    ASSERT_TRUE(first.waitClosed());
    EXPECT_FALSE(first.received.isEmpty());
    LanClient replay(port);
    replay.send(line);
    ASSERT_TRUE(replay.waitClosed());
    EXPECT_TRUE(replay.received.isEmpty());
    EXPECT_EQ(handled.size(), 1);
}

TEST_F(LANRemoteServerTest, WithoutAHandlerTheAnswerSaysSo)
{
    makeServer();
    // An empty handler does not keep the server from listening. The command is opened and answered
    // with a message, so the sender is not left waiting.
    const quint16 port = startListening({});
    const auto response = roundTrip(port, serverEnvelope());
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ack);
    EXPECT_EQ(response->errorMessage, QStringLiteral("Command handler not ready"));
}

TEST_F(LANRemoteServerTest, IdleConnectionsAreCapped)
{
    LANRemoteServer::Limits limits;
    limits.connections.lineTimeoutMs = 600000; // the idle ones stay for the whole test
    // Every loopback address is this one computer: with room for 20 per host
    // the overall cap is what binds.
    limits.connections.maxConnectionsPerHost = 20;
    makeServer(limits);
    const quint16 port = startListening(recordingHandler());

    // 200 idle connections from five loopback addresses: the overall cap
    // keeps 16; the rest are closed at once.
    std::vector<std::unique_ptr<LanClient>> idle;
    for (int i = 0; i < 200; ++i)
        idle.push_back(std::make_unique<LanClient>(port, QHostAddress(QStringLiteral("127.0.0.%1").arg(1 + i % 5))));
    auto open = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& c) { return !c->closed; });
    };
    // Counted from the clients' side, so the test has to wait until the closes have arrived. It
    // must settle at exactly 16: fewer would mean that usable slots were lost.
    EXPECT_TRUE(test::waitUntil([&] { return open() == 16; }, waitMs)) << open();

    // The process still has descriptors to spare.
    QTemporaryFile file;
    EXPECT_TRUE(file.open());

    // Room again once the idle ones go.
    idle.clear();
    // Slots come free only as the server notices the closed sockets, so an early try may still be
    // turned away. Each try seals a new command, so none of them is a replay of the one before.
    EXPECT_TRUE(test::waitUntil([&] {
        LanClient client(port);
        client.send(requestLine(serverEnvelope()));
        return client.waitClosed() && !client.received.isEmpty();
    }, waitMs));
}

// One computer dialling from several of its addresses, in both IPv4 forms and
// from a new port each time, holds no more than its share of the slots.
TEST_F(LANRemoteServerTest, OneHostHoldsAtMostItsShareOfTheSlots)
{
    LANRemoteServer::Limits limits;
    limits.connections.lineTimeoutMs = 600000; // the idle ones stay for the whole test
    makeServer(limits);
    const quint16 port = startListening(recordingHandler());

    const QHostAddress mappedLoopback(QStringLiteral("::ffff:127.0.0.1"));
    std::vector<std::unique_ptr<LanClient>> idle;
    for (int i = 0; i < 12; ++i) {
        // Every third one dials the IPv4-mapped form from an IPv6 socket.
        if (i % 3 == 2)
            idle.push_back(std::make_unique<LanClient>(port, QHostAddress(QHostAddress::LocalHost), mappedLoopback));
        else
            idle.push_back(std::make_unique<LanClient>(port, QHostAddress(QStringLiteral("127.0.0.%1").arg(1 + i % 4))));
    }
    auto open = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& c) { return !c->closed; });
    };
    EXPECT_TRUE(test::waitUntil([&] { return open() == LANRemoteListener::defaultMaxConnectionsPerHost; }, waitMs))
        << open();

    // A slot given back is the host's again.
    const auto held = std::find_if(idle.begin(), idle.end(), [](const auto& c) { return !c->closed; });
    ASSERT_NE(held, idle.end());
    // Destroying the client closes its socket, which gives exactly one slot back.
    idle.erase(held);
    EXPECT_TRUE(test::waitUntil([&] {
        // An address not used above. It still counts as the same host, so it can get in only
        // through the slot just freed.
        LanClient client(port, QHostAddress(QStringLiteral("127.0.0.9")));
        client.send(requestLine(serverEnvelope()));
        return client.waitClosed() && !client.received.isEmpty();
    }, waitMs));
}

// hostKey gives addresses of one computer the same key, so changing the address does not get round
// a per-host limit. Loopback and the computer's own addresses share one key, IPv4-mapped addresses
// count as IPv4, and other IPv6 addresses are grouped by their /64.
TEST(LANRemoteListenerHostKey, OneKeyPerHost)
{
    const QList<QHostAddress> own{QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("2001:db8::20")),
                                  QHostAddress(QStringLiteral("fe80::20%2"))};
    auto key = [&](const char* address) { return LANRemoteListener::hostKey(QHostAddress(QString::fromLatin1(address)), own); };
    const std::vector<std::pair<const char*, const char*>> sameHost{
        {"192.168.1.30", "::ffff:192.168.1.30"},
        {"127.0.0.1", "::ffff:127.0.0.1"},
        {"127.0.0.1", "127.0.0.2"},
        {"127.0.0.1", "::1"},
        {"127.0.0.1", "192.168.1.20"},
        {"127.0.0.1", "::ffff:192.168.1.20"},
        {"127.0.0.1", "2001:db8::20"},
        {"127.0.0.1", "fe80::20%3"},
        {"fe80::30%2", "fe80::30%3"},
        // One /64: a host gives itself as many addresses there as it likes.
        {"2001:db8::30", "2001:db8::31"},
        {"2001:db8::30", "2001:db8::ffff:ffff:ffff:ffff"},
        {"fe80::30%2", "fe80::31%2"},
    };
    for (const auto& [a, b] : sameHost) {
        EXPECT_FALSE(key(a).isEmpty()) << a;
        EXPECT_EQ(key(a), key(b)) << a << " and " << b;
    }
    // 2001:db8:0:1::30 lies in the next /64 after 2001:db8::30. fe80::20%2 shares its /64 with
    // fe80::30%2 but is an own address, and that takes precedence over the grouping. Nothing in
    // the addresses ties an IPv4 peer to an IPv6 one, so those two stay apart.
    const std::vector<std::pair<const char*, const char*>> otherHosts{
        {"192.168.1.30", "192.168.1.31"},
        {"192.168.1.30", "2001:db8::30"},
        {"2001:db8::30", "2001:db8:0:1::30"},
        {"2001:db8::30", "2001:db9::30"},
        {"192.168.1.30", "127.0.0.1"},
        {"fe80::30%2", "fe80::20%2"},
    };
    for (const auto& [a, b] : otherHosts)
        EXPECT_NE(key(a), key(b)) << a << " and " << b;
    // An unspecified or null address names no host, and the empty key says so.
    EXPECT_TRUE(key("0.0.0.0").isEmpty());
    EXPECT_TRUE(key("::").isEmpty());
    EXPECT_TRUE(LANRemoteListener::hostKey(QHostAddress(), own).isEmpty());
}

TEST_F(LANRemoteServerTest, ASilentConnectionIsClosedAtItsDeadline)
{
    LANRemoteServer::Limits limits;
    limits.connections.lineTimeoutMs = 200;
    makeServer(limits);
    const quint16 port = startListening(recordingHandler());
    LanClient silent(port);
    LanClient partial(port);
    // 40 bytes and no line feed: having started a line does not exempt a connection from the
    // deadline.
    partial.send(requestLine(serverEnvelope()).left(40));
    EXPECT_TRUE(silent.waitClosed());
    EXPECT_TRUE(partial.waitClosed());
    EXPECT_TRUE(partial.received.isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(LANRemoteServerTest, MainThreadKeepsTickingUnderBadFrames)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    int ticks = 0;
    QTimer probe;
    // The timer fires on the test's thread, so the count stands still whenever that thread is
    // blocked.
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    probe.start(5);

    // Full-size lines the server must read and try to open: none of it may
    // reach this thread.
    const QByteArray noise = QByteArray(60000, 'x') + "\n";
    // Sealed under another token. With 50,000 spaces in front it stays below the line limit, as
    // the noise does, so both are read in full and fail at parsing or opening, not at the size
    // check.
    const QByteArray forged = requestLine(serverEnvelope(), QStringLiteral("ffeeddccbbaa99887766554433221100"));
    std::vector<std::unique_ptr<LanClient>> flood;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 4; ++i) {
            auto client = std::make_unique<LanClient>(port);
            client->send(i % 2 ? noise : QByteArray(50000, ' ') + forged);
            flood.push_back(std::move(client));
        }
        const int before = ticks;
        EXPECT_TRUE(test::waitUntil([&] {
            // The last four are this round's clients, so a round is over before the next one adds
            // connections.
            return std::all_of(flood.end() - 4, flood.end(), [](const auto& c) { return c->closed; });
        }, waitMs));
        EXPECT_TRUE(test::waitUntil([&] { return ticks > before; }, waitMs));
    }
    EXPECT_TRUE(handled.isEmpty());
    for (const auto& client : flood)
        EXPECT_TRUE(client->received.isEmpty());
    // A good command is still served after 32 bad lines, so the refused ones have not used up any
    // slots for good.
    EXPECT_TRUE(roundTrip(port, serverEnvelope()).has_value());
}

TEST_F(LANRemoteServerTest, StopClosesConnectionsAndRunsNothingPending)
{
    makeServer();
    // Shared between the handler and the test: the handler returns its future unfinished, and the
    // test finishes it only after stop().
    auto promise = std::make_shared<QPromise<RemoteCommandAck>>();
    int calls = 0;
    const quint16 port = startListening([&, promise](const RemoteCommandEnvelope&) {
        ++calls;
        promise->start();
        return promise->future();
    });
    LanClient waiting(port);
    waiting.send(requestLine(serverEnvelope()));
    // stop() has to meet a command whose handler was called but has not answered, so the test
    // waits for that call first.
    ASSERT_TRUE(test::waitUntil([&] { return calls == 1; }, waitMs));
    LanClient idle(port);

    server->stop();
    EXPECT_FALSE(server->listeningPort());
    EXPECT_TRUE(waiting.waitClosed());
    EXPECT_TRUE(idle.waitClosed());
    EXPECT_TRUE(test::waitUntil([&] { return advertiser.withdrawCount() == 1; }, waitMs));

    // The answer that comes after stop() goes nowhere.
    RemoteCommandAck ack;
    promise->addResult(ack);
    promise->finish();
    QCoreApplication::processEvents();
    EXPECT_TRUE(waiting.received.isEmpty());

    // stop() twice is harmless; start() again listens and announces anew.
    server->stop();
    server->start(recordingHandler());
    server->start(); // already started: one listener
    ASSERT_TRUE(test::waitUntil([&] { return server->listeningPort().has_value(); }, waitMs));
    EXPECT_TRUE(roundTrip(*server->listeningPort(), serverEnvelope()).has_value());
    EXPECT_EQ(handled.size(), 1) << "the handler given last is used";
    // One announcement for each time the server began to listen. A second listener from the
    // repeated start() would have added a third.
    EXPECT_EQ(advertiser.announcements().size(), 2);
}

// The network shield pauses the channel: nothing listens or announces while
// it is up, and what was asked meanwhile (start or stop) holds afterwards.
TEST_F(LANRemoteServerTest, APauseClosesTheChannelAndItsEndRestoresWhatWasAsked)
{
    makeServer();
    const quint16 port = startListening(recordingHandler());
    LanClient idle(port);

    QSignalSpy pauses(server.get(), &LANRemoteServer::pausedChanged);
    server->setPaused(true);
    server->setPaused(true); // no change: said once
    ASSERT_EQ(pauses.size(), 1);
    EXPECT_EQ(pauses.first().first().toBool(), true);
    EXPECT_FALSE(server->listeningPort());
    // isStarted() tells whether the channel runs now, not whether it was asked for: the request
    // made before the pause still stands.
    EXPECT_FALSE(server->isStarted());
    EXPECT_TRUE(idle.waitClosed());
    EXPECT_TRUE(test::waitUntil([&] { return advertiser.withdrawCount() == 1; }, waitMs));
    server->start(); // already asked for: waits for the pause to end
    // Gives a start that was queued by mistake the chance to run before the port is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(server->listeningPort());

    server->setPaused(false);
    ASSERT_TRUE(test::waitUntil([&] { return server->listeningPort().has_value(); }, waitMs));
    // The start() during the pause passed no handler, so the one given at the first start has to
    // be kept for this command to be answered.
    EXPECT_TRUE(roundTrip(*server->listeningPort(), serverEnvelope()).has_value());
    EXPECT_EQ(advertiser.announcements().size(), 2);

    // Stopped during a pause: its end starts nothing.
    server->setPaused(true);
    // Takes back the request that the end of the pause would otherwise honour.
    server->stop();
    server->setPaused(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(server->isStarted());
    EXPECT_FALSE(server->listeningPort());

    // Started during a pause: it listens once the pause ends.
    server->setPaused(true);
    server->start();
    EXPECT_FALSE(server->isStarted());
    server->setPaused(false);
    ASSERT_TRUE(test::waitUntil([&] { return server->listeningPort().has_value(); }, waitMs));
    EXPECT_EQ(handled.size(), 1);
}

// While the token is unknown the listener stays off and the load is tried
// again; the log says why once, not at every try, and never holds the token.
// Once the storage answers, the channel listens.
TEST_F(LANRemoteServerTest, WhileTheTokenIsUnknownTheListenerStaysOffAndSaysWhyOnce)
{
    using S = CloudKeyStorage::Status;
    enum class Remedy { keyringAnswers, fileWritable };
    struct Case {
        const char* name;
        S keyringStatus;
        bool fileWritable;
        const char* why;
        Remedy remedy;
        QString token;
    };
    // What a store makes out of ServerRandom: 'r' is 0x72, so each byte turns into the two
    // characters 72.
    const QString madeToken = QString::fromLatin1(QByteArray(LANAuthTokenStore::generatedTokenBytes, 'r').toHex());
    // In the first case the file could be written, yet no token is made, since a keyring that does
    // not answer may still hold one. In the second there is no keyring, so the token belongs in
    // the file, and only the failed write holds the server back.
    const Case cases[] = {
        {"a locked keyring", S::unavailable, true, "did not answer", Remedy::keyringAnswers, serverToken},
        {"no keyring and a token file that cannot be written", S::noBackend, false, "cannot be written",
         Remedy::fileWritable, madeToken},
    };
    for (const Case& c : cases) {
        ServerTokenStorage keyring(c.keyringStatus);
        // Clears the key the fake starts with; the status alone would leave serverToken in place.
        keyring.set(c.keyringStatus, {});
        ServerTokenStorage file(S::notFound);
        file.set(S::notFound, {});
        file.setWritable(c.fileWritable);
        RecordingAdvertiser announcer;
        CapturedLog log;
        LANRemoteServer::Limits limits;
        limits.tokenRetryMs = 20;
        makeServer(keyring, file, limits, &announcer);
        server->start(recordingHandler());
        // Waiting for three reads makes sure that retries have happened before the warnings are
        // counted. After a single try, one warning would prove nothing.
        ASSERT_TRUE(test::waitUntil([&] { return keyring.readCount() >= 3; }, waitMs)) << c.name << ": tried again";
        EXPECT_FALSE(server->listeningPort()) << c.name;
        EXPECT_FALSE(server->authToken()) << c.name;
        EXPECT_TRUE(announcer.announcements().isEmpty()) << c.name;
        const auto warnings = log.warnings(lanLogCategory);
        ASSERT_EQ(warnings.size(), 1) << c.name;
        EXPECT_TRUE(warnings.first().text.contains(QLatin1String(c.why))) << c.name << ": " << warnings.first().text.toStdString();

        if (c.remedy == Remedy::keyringAnswers)
            keyring.set(S::found, serverToken.toUtf8());
        else
            file.setWritable(true);
        ASSERT_TRUE(test::waitUntil([&] { return server->listeningPort().has_value(); }, waitMs)) << c.name;
        EXPECT_EQ(server->authToken(), c.token) << c.name;
        EXPECT_TRUE(roundTrip(*server->listeningPort(), serverEnvelope(), c.token).has_value()) << c.name;
        EXPECT_EQ(log.warnings(lanLogCategory).size(), 1) << c.name;
        EXPECT_FALSE(log.mentions(c.token)) << c.name;
        // The server uses this round's keyring, file and announcer, so it has to go before they
        // leave scope.
        server.reset();
    }
}

// A desktop without a Secret Service (a session bus of our own on which
// nothing owns or can start it): the token is made and kept in the private
// token file, the channel listens with it, and the next launch finds the same
// token there.
TEST_F(LANRemoteServerTest, WithoutASecretServiceTheTokenFileKeepsTheToken)
{
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    // Has to come before the first use of the session bus, since GIO looks the address up when it
    // connects and then shares that connection.
    test::ScopedEnv sessionBus("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    // The key library's connection to this bus outlives it: its end must not end the process.
    GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_NE(session, nullptr);
    g_dbus_connection_set_exit_on_close(session, FALSE);
    CapturedLog log;

    SecretServiceKeyStorage keyring(
        SecretServiceKeyStorage::Item{QStringLiteral("Quorvel test"), QStringLiteral("lan-remote-auth-token"), 1, 4096});
    // The two folders do not exist in the fresh temporary directory, so writing the token has to
    // create them as well.
    const QString tokenPath = dir.filePath(QStringLiteral("config/quorvel/lan-token"));
    FileCloudKeyStorage file(tokenPath, 1, 4096);
    makeServer(keyring, file);
    const quint16 port = startListening(recordingHandler());
    ASSERT_NE(port, 0);
    const QString token = server->authToken().value_or(QString());
    EXPECT_EQ(token.size(), LANAuthTokenStore::minimumTokenCharacters);
    EXPECT_TRUE(roundTrip(port, serverEnvelope(), token).has_value());

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tokenPath).constData(), &st), 0);
    // The mask drops the file type bits. What is left must be read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QString::fromUtf8(file.read().key), token);
    EXPECT_EQ(LANAuthTokenStore(keyring, file, settings, random).load().token, token) << "the next launch";
    // Having no Secret Service counts as an ordinary case, so falling back to the file brings no
    // warning, and the token does not show up in the log.
    EXPECT_TRUE(log.warnings(lanLogCategory).isEmpty());
    EXPECT_FALSE(log.mentions(token));
    server.reset();
    g_object_unref(session);
}

TEST_F(LANRemoteServerTest, WithoutAnAvahiDaemonItStillListens)
{
    // A system bus of our own on which no Avahi daemon runs: the announcement
    // waits for one, and the channel works meanwhile.
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    test::ScopedEnv systemBus("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    AvahiServiceAdvertiser avahi;
    makeServer({}, &avahi);
    const quint16 port = startListening(recordingHandler());
    EXPECT_TRUE(roundTrip(port, serverEnvelope()).has_value());
    server->stop();
    server->start();
    ASSERT_TRUE(test::waitUntil([&] { return server->listeningPort().has_value(); }, waitMs));
    // The name is there although no daemon has registered it, and it is set again after the stop
    // and the new start.
    EXPECT_EQ(avahi.currentName(), QStringLiteral("Desk"));
    // The server holds a plain pointer to avahi, a local of this test, so it has to go first.
    server.reset();
}

namespace lanservertest {

// Linux lists the files mapped into the process here, so the library's name appears once it has
// been loaded. If the list cannot be read, the answer is false, the same as for a library not
// loaded.
bool avahiMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libavahi-client.so");
}

// A suite of its own, so nothing in its process announced before: Avahi's
// library is opened by the first announcement, not at start.
TEST(AvahiOnFirstUse, TheFirstAnnouncementOpensTheLibrary)
{
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    test::ScopedEnv systemBus("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    // Run with the rest of the program in one process (scripts/tsan), an
    // earlier test has announced already.
    if (avahiMapped())
        GTEST_SKIP() << "the library was opened by an earlier test of this process";
    AvahiServiceAdvertiser avahi;
    // Building the advertiser alone must not load the library.
    EXPECT_FALSE(avahiMapped());
    // The port is only announced: nothing listens on it, and there is no daemon on this bus to
    // take it. The library has to be mapped by the time the call returns, since the check that
    // follows does not wait.
    avahi.advertise({QStringLiteral("Desk"), QStringLiteral("_quorvel._tcp"), 4242, {}});
    EXPECT_TRUE(avahiMapped());
    EXPECT_EQ(avahi.currentName(), QStringLiteral("Desk"));
}

} // namespace lanservertest
