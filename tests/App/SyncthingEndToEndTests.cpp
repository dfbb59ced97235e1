// Two of the user's computers whose sync folders are carried by Syncthing:
// two Syncthing instances with homes and configurations of their own (device
// ids generated, each introduced to the other, no GUI, no discovery, relays
// or NAT, listening on the loopback only), one shared folder each, used as
// the sync folder of one copy of the real program. Then the faults Syncthing
// really produces: its conflict copies and temporary files, one machine's
// writes arriving late and out of order, an instance stopped and restarted.
#include "tests/App/ProgramRun.h"
#include "tests/App/SyncComputer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

namespace quorvel {
namespace {

// Long enough for a loaded machine, where the two instances can take over a
// minute to meet and scan (seen: 90 s not enough beside a full parallel test
// run); every wait ends as soon as its condition holds.
constexpr int carryDeadlineMs = 240000;

// A free port on the loopback for an instance to listen on.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class SyncthingInstance {
public:
    SyncthingInstance() : m_folder(m_home.path() + QStringLiteral("/folder")), m_port(freeLoopbackPort())
    {
        QDir().mkpath(m_folder + QStringLiteral("/.stfolder"));
        QProcess generate;
        generate.setProcessEnvironment(environment());
        generate.setProcessChannelMode(QProcess::MergedChannels);
        generate.start(QStringLiteral("syncthing"), {QStringLiteral("generate"), QStringLiteral("--home=") + config(),
                                                     QStringLiteral("--no-default-folder"),
                                                     QStringLiteral("--skip-port-probing")});
        generate.waitForFinished(60000);
        const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("Device ID: ([A-Z0-9-]{63})"))
                                               .match(QString::fromUtf8(generate.readAll()));
        if (id.hasMatch())
            m_deviceID = id.captured(1);
    }
    ~SyncthingInstance() { stop(); }

    const QString& folder() const { return m_folder; }
    const QString& deviceID() const { return m_deviceID; }
    quint16 port() const { return m_port; }

    // The configuration: one folder shared with `peer`, reached at its loopback port.
    bool introduce(const SyncthingInstance& peer) const
    {
        const QString device = QStringLiteral("    <device id=\"%1\" introducedBy=\"\"></device>\n");
        const QString text =
            QStringLiteral("<configuration version=\"36\">\n"
                           "  <folder id=\"quorvel\" label=\"quorvel\" path=\"%1\" type=\"sendreceive\" rescanIntervalS=\"5\""
                           " fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\" ignorePerms=\"false\" autoNormalize=\"true\">\n"
                           "    <filesystemType>basic</filesystemType>\n%2%3"
                           "    <minDiskFree unit=\"%\">0</minDiskFree>\n"
                           "    <markerName>.stfolder</markerName>\n"
                           "  </folder>\n"
                           "  <device id=\"%4\" name=\"self\" compression=\"metadata\" introducer=\"false\"><address>dynamic</address></device>\n"
                           "  <device id=\"%5\" name=\"peer\" compression=\"metadata\" introducer=\"false\">"
                           "<address>tcp://127.0.0.1:%6</address></device>\n"
                           "  <gui enabled=\"false\" tls=\"false\"><address>127.0.0.1:0</address></gui>\n"
                           "  <options>\n"
                           "    <listenAddress>tcp://127.0.0.1:%7</listenAddress>\n"
                           "    <globalAnnounceEnabled>false</globalAnnounceEnabled>\n"
                           "    <localAnnounceEnabled>false</localAnnounceEnabled>\n"
                           "    <relaysEnabled>false</relaysEnabled>\n"
                           "    <natEnabled>false</natEnabled>\n"
                           "    <stunKeepaliveStartS>0</stunKeepaliveStartS>\n"
                           "    <stunKeepaliveMinS>0</stunKeepaliveMinS>\n"
                           "    <announceLANAddresses>false</announceLANAddresses>\n"
                           "    <startBrowser>false</startBrowser>\n"
                           "    <urAccepted>-1</urAccepted>\n"
                           "    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n"
                           "    <crashReportingEnabled>false</crashReportingEnabled>\n"
                           "  </options>\n"
                           "</configuration>\n")
                .arg(m_folder, device.arg(m_deviceID), device.arg(peer.m_deviceID), m_deviceID, peer.m_deviceID)
                .arg(peer.m_port)
                .arg(m_port);
        QFile file(config() + QStringLiteral("/config.xml"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }

    bool start()
    {
        m_process.setProcessEnvironment(environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("syncthing"), {QStringLiteral("serve"), QStringLiteral("--home=") + config(),
                                                      QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                                                      QStringLiteral("--no-upgrade")});
        return m_process.waitForStarted(30000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    QString log()
    {
        m_log += QString::fromUtf8(m_process.readAll());
        return m_log;
    }

private:
    QString config() const { return m_home.path() + QStringLiteral("/config"); }
    // Nothing of the real home: the instance's own home and no proxy.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
        env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            env.remove(QString::fromLatin1(proxy));
        return env;
    }

    QTemporaryDir m_home;
    QString m_folder;
    quint16 m_port;
    QString m_deviceID;
    QProcess m_process;
    QString m_log;
};

// One computer: the real program, offscreen, in a home of its own.
struct CarriedComputer {
    QTemporaryDir home;
    test::SyncComputerParts parts;
    QProcessEnvironment env;
    QProcess program;
    QString logged;

    explicit CarriedComputer(const QString& folder) : env(test::privateSessionEnvironment(home.path()))
    {
        parts.adopt(env, folder);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), test::syncLogRules);
    }
    ~CarriedComputer()
    {
        program.terminate();
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished(10000);
        }
    }
    bool start()
    {
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {});
        return program.waitForStarted(30000) && waitForLog(QStringLiteral("launched"), 1);
    }
    const QString& log()
    {
        QCoreApplication::processEvents();
        logged += QString::fromUtf8(program.readAll());
        return logged;
    }
    qsizetype count(const QString& line) { return log().count(line); }
    bool waitForLog(const QString& line, qsizetype atLeast, int deadlineMs = carryDeadlineMs)
    {
        return test::waitUntil([&] { return count(line) >= atLeast; }, deadlineMs);
    }
    QStringList listed() { return test::listedDevices(log()); }
    int batteryOf(const QString& id) { return test::listedBattery(log(), id); }
};

// The one file of `folder` that a writer wrote for the key `key` (a conflict
// copy of it is not that file).
QString kvFileOf(const QString& folder, const QString& key)
{
    const QRegularExpression own(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral("~[A-Za-z0-9-]+\\.qkv$"));
    const QStringList names = QDir(folder + QStringLiteral("/kv")).entryList({key + QStringLiteral("~*.qkv")}, QDir::Files).filter(own);
    return names.size() == 1 ? folder + QStringLiteral("/kv/") + names.first() : QString();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path + QStringLiteral(".new"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
}

// The battery figures the program listed for `id`, in the order it listed them.
QList<int> batteryHistory(const QString& log, const QString& id)
{
    QList<int> figures;
    const QRegularExpression line(QStringLiteral("synced devices:[^\\n]*") + QRegularExpression::escape(id)
                                  + QStringLiteral(" battery (\\d+)"));
    for (auto it = line.globalMatch(log); it.hasNext();)
        figures.append(it.next().captured(1).toInt());
    return figures;
}

TEST(SyncthingEndToEnd, TwoComputersShareTheirFiguresCommandsAndMilestonesThroughTwoSyncthingFolders)
{
    if (const auto missing = test::missingTool({QStringLiteral("syncthing"), QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    SyncthingInstance engineA;
    SyncthingInstance engineB;
    ASSERT_FALSE(engineA.deviceID().isEmpty() || engineB.deviceID().isEmpty()) << engineA.log().toStdString();
    ASSERT_TRUE(engineA.introduce(engineB) && engineB.introduce(engineA));
    ASSERT_TRUE(engineA.start() && engineB.start());

    CarriedComputer first(engineA.folder());
    CarriedComputer second(engineB.folder());
    ASSERT_TRUE(first.parts.hasBus() && second.parts.hasBus());
    first.parts.setBattery(50, false);
    second.parts.setBattery(90, true);
    ASSERT_TRUE(first.start()) << first.log().toStdString();
    ASSERT_TRUE(second.start()) << second.log().toStdString();

    // The first shows a one-time code; its offer travels to the second's
    // folder, and the second's joined marker back, as Syncthing carries them.
    test::ShownPairingCode shown(QStringLiteral(QUORVEL_APP_PROGRAM), first.env, first.home.path());
    const QString code = shown.code();
    ASSERT_EQ(code.size(), 17) << code.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return !test::joinOffersIn(engineB.folder()).isEmpty(); }, carryDeadlineMs))
        << engineA.log().toStdString();
    // The first's other files may not have reached the second's folder yet:
    // its check for another account's code then has nothing to say.
    const test::CommandRun joined = test::joinAccount(second.env, code);
    ASSERT_EQ(joined.exitCode, 0) << joined.errors.toStdString();
    const test::CommandRun used = shown.waitForEnd(carryDeadlineMs);
    EXPECT_EQ(used.exitCode, 0) << used.errors.toStdString();
    ASSERT_TRUE(second.waitForLog(QStringLiteral("took the account key another program stored"), 1));

    // Each lists the other once Syncthing has carried the files.
    QString firstID;
    QString secondID;
    ASSERT_TRUE(test::waitUntil([&] {
        if (second.listed().size() == 1)
            firstID = second.listed().first();
        if (first.listed().size() == 1)
            secondID = first.listed().first();
        return !firstID.isEmpty() && !secondID.isEmpty();
    }, carryDeadlineMs)) << "first: " << first.log().toStdString() << "\nsecond: " << second.log().toStdString()
                         << "\nengines: " << engineA.log().toStdString() << engineB.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return second.batteryOf(firstID) == 50; }, carryDeadlineMs));

    // A command from the second runs once on the first and is answered; the
    // first's low battery shows on the second.
    const std::optional<QUuid> command = test::queueCommand(second.home.path(), RemoteCommandAction::toggleKeepAwake, firstID);
    ASSERT_TRUE(command);
    const QString ran = QStringLiteral("ran remote command ") + command->toString(QUuid::WithoutBraces);
    first.parts.setBattery(15, false);
    ASSERT_TRUE(second.waitForLog(QStringLiteral("battery milestone received from ") + firstID, 1))
        << second.log().toStdString();
    ASSERT_TRUE(second.waitForLog(QStringLiteral("remote command ") + command->toString(QUuid::WithoutBraces)
                                      + QStringLiteral(" answered by ") + firstID, 1))
        << "first: " << first.log().toStdString() << "\nsecond: " << second.log().toStdString();
    EXPECT_EQ(first.count(ran), 1);

    // Syncthing's own leftovers next to our files: a conflict copy of the
    // first's summary as it was, and a half-written temporary file. Both are
    // carried or left as they are, never read as records, never deleted.
    const QString summary = kvFileOf(engineA.folder(), QStringLiteral("device_telemetry_") + firstID);
    ASSERT_FALSE(summary.isEmpty());
    const QByteArray olderSummary = contents(summary);
    const QString conflictName = QFileInfo(summary).completeBaseName() + QStringLiteral(".sync-conflict-20261219-101010-")
                                 + engineB.deviceID().left(7) + QStringLiteral(".qkv");
    ASSERT_TRUE(replaceFile(engineA.folder() + QStringLiteral("/kv/") + conflictName, olderSummary));
    const QString temporary = engineB.folder() + QStringLiteral("/kv/.syncthing.") + QFileInfo(summary).fileName()
                              + QStringLiteral(".tmp");
    ASSERT_TRUE(replaceFile(temporary, olderSummary.left(olderSummary.size() / 2)));

    first.parts.setBattery(70, true);
    ASSERT_TRUE(test::waitUntil([&] { return second.batteryOf(firstID) == 70; }, carryDeadlineMs))
        << second.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(engineB.folder() + QStringLiteral("/kv/") + conflictName); },
                                carryDeadlineMs))
        << "the conflict copy was not carried: " << engineB.log().toStdString();

    // The second's engine stops. The first's summary at 15 % lands in the
    // second's folder late, after the one at 70 % (out of order), while the
    // first goes on to 40 %; then the engine comes back and settles both
    // folders (its own conflict handling included).
    engineB.stop();
    ASSERT_TRUE(replaceFile(kvFileOf(engineB.folder(), QStringLiteral("device_telemetry_") + firstID), olderSummary));
    first.parts.setBattery(40, true);
    ASSERT_TRUE(engineB.start());
    ASSERT_TRUE(test::waitUntil([&] { return second.batteryOf(firstID) == 40; }, carryDeadlineMs))
        << "second: " << second.log().toStdString() << "\nfirst: " << first.log().toStdString();

    // The figures only ever went forward, nothing ran twice, and the engine's
    // files are where it left them.
    const QList<int> seen = batteryHistory(second.log(), firstID);
    const qsizetype at70 = seen.indexOf(70);
    ASSERT_GE(at70, 0);
    EXPECT_FALSE(seen.mid(at70).contains(15)) << second.log().toStdString();
    EXPECT_EQ(first.count(ran), 1);
    EXPECT_EQ(second.count(ran), 0);
    EXPECT_TRUE(QFile::exists(engineA.folder() + QStringLiteral("/kv/") + conflictName));
    EXPECT_TRUE(QFile::exists(engineB.folder() + QStringLiteral("/kv/") + conflictName));
    EXPECT_EQ(first.listed(), QStringList{secondID});
    EXPECT_EQ(second.listed(), QStringList{firstID});
}

} // namespace
} // namespace quorvel
