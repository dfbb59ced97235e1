// The network screen over this machine's own socket table and process
// control: a child listening on loopback shows in the ports list with the pid
// `ss -ltnp` gives it, and goes only when the stop question is answered with
// Kill; this test's own connection shows in the radar as `ss -tnp` lists it.
#include "tests/support/TestSupport.h"

#include "Quorvel/Network/NetworkListPanels.h"
#include "Quorvel/Network/NetworkTabView.h"

#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

using namespace quorvel;

namespace {

// The pid `ss` shows for the line that holds every needle; none when it lists none.
std::optional<qint32> ssPid(const QStringList& arguments, const QStringList& needles)
{
    // Runs `ss` to its end and takes the pid from the first fitting line. A tool that cannot
    // start, or is still running after a minute, gives none, the same answer as a socket that is
    // not listed.
    QProcess ss;
    ss.start(QStringLiteral("ss"), arguments);
    if (!ss.waitForFinished(60000))
        return std::nullopt;
    for (const QString& line : QString::fromLocal8Bit(ss.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString padded = line.simplified() + QLatin1Char(' ');
        if (!std::all_of(needles.begin(), needles.end(), [&](const QString& n) { return padded.contains(n); }))
            continue;
        // A fitting line without a pid is passed over, since `ss` leaves the process out when it
        // may not look at it. If several processes share the socket, the first one listed is
        // taken.
        const QRegularExpressionMatch pid = QRegularExpression(QStringLiteral("pid=(\\d+)")).match(line);
        if (pid.hasMatch())
            return pid.captured(1).toInt();
    }
    return std::nullopt;
}

} // namespace

// Both sockets exist before the view is made, and `ss` is asked separately, so the screen is
// compared with a second reader of the same kernel table. The refusal comes before the consent
// because the child can be stopped just once.
TEST(NetworkTabLive, ChildListenerShowsAsSsSeesItAndStopsOnlyAfterKill)
{
    // /usr/bin goes first, then PATH. The interpreter must itself be the process started here: a
    // wrapper that ran it as a child of its own would break the pid comparison below.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty())
        GTEST_SKIP() << "python3 and ss are needed";
    QProcess child;
    // Binding to port 0 lets the kernel pick a free port, so parallel runs do not collide. The
    // port is flushed because output to a pipe is buffered. After accept() the listening socket
    // stays open beside the connection, and the sleep keeps both alive during the checks.
    child.start(python, {QStringLiteral("-c"), QStringLiteral("import socket, time\n"
                                                              "s = socket.socket()\n"
                                                              "s.bind(('127.0.0.1', 0))\n"
                                                              "s.listen()\n"
                                                              "print(s.getsockname()[1], flush=True)\n"
                                                              "c, _ = s.accept()\n"
                                                              "time.sleep(600)\n")});
    ASSERT_TRUE(child.waitForStarted(60000));
    // canReadLine() is asked first: once the line is buffered no further output comes, and
    // waitForReadyRead() alone would keep waiting.
    ASSERT_TRUE(test::waitUntil([&] { return child.canReadLine() || child.waitForReadyRead(100); }, 60000));
    // toUInt() gives 0 for text that is no number, so the check below also catches an error
    // printed in place of the port.
    const quint16 port = quint16(child.readLine().trimmed().toUInt());
    ASSERT_NE(port, 0);
    QTcpSocket client;
    client.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), port);
    ASSERT_TRUE(client.waitForConnected(60000));
    const QString listener = QStringLiteral("127.0.0.1:%1 ").arg(port);
    const std::optional<qint32> listenerPid = ssPid({QStringLiteral("-ltnp")}, {listener});
    ASSERT_TRUE(listenerPid.has_value());
    EXPECT_EQ(*listenerPid, qint32(child.processId()));

    ProcessNetworkRadarEngine::Dependencies d;
    d.sockets = std::make_shared<NetlinkSocketTable>();
    d.ownPid = -1; // this test's own connection is looked at too
    // The engine, the control and the captured variables are declared before the view, which holds
    // pointers and references to them, so the view is destroyed first.
    ProcessNetworkRadarEngine engine(std::move(d));
    PidfdProcessControl control;
    QStringList questions;
    bool answer = false;
    NetworkTabServices services;
    services.radar = &engine;
    services.processControl = &control;
    // `answer` is captured by reference and read at each question, so changing it later changes
    // what the next click is told.
    services.confirmStop = [&](QWidget*, const QString& question) {
        questions.append(question);
        return answer;
    };
    NetworkTabView view(std::move(services), std::nullopt, {});
    view.resize(460, 1600);
    // Showing the view starts its scans; the test asks for none itself.
    view.show();

    // Finds the row anew at each call, because a scan may rebuild the list and leave an old widget
    // pointer dangling. Null means the port is not listed.
    const auto listenerRow = [&]() -> QWidget* {
        const QList<ListeningPortInfo>& shown = view.portsPanel()->shown();
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i].port == port)
                return view.portsPanel()->list()->rowWidget(i);
        return nullptr;
    };
    ASSERT_TRUE(test::waitUntil([&] { return listenerRow() != nullptr; }, 60000));
    const auto shown = std::find_if(view.portsPanel()->shown().begin(), view.portsPanel()->shown().end(),
                                    [&](const ListeningPortInfo& p) { return p.port == port; });
    EXPECT_EQ(shown->pid, *listenerPid);
    EXPECT_EQ(shown->localAddress, QStringLiteral("127.0.0.1"));

    // The radar's row of our own connection is the one ss lists for us.
    const QString peer = QStringLiteral("127.0.0.1:%1").arg(port);
    const std::optional<qint32> ownPid =
        ssPid({QStringLiteral("-tnp")}, {QStringLiteral(" 127.0.0.1:%1 ").arg(client.localPort()) + peer + QStringLiteral(" ")});
    // Pid, local port and peer must all fit. The child's end of this connection is in the table
    // too, with the ports swapped.
    ASSERT_TRUE(test::waitUntil([&] {
        for (const network::RadarProcessGroup& group : view.radarPanel()->groups())
            for (const ProcessNetworkConnection& c : group.connections)
                if (c.pid == qint32(::getpid()) && c.localPort == client.localPort() && network::endpointText(c) == peer)
                    return true;
        return false;
    }, 60000));
    ASSERT_TRUE(ownPid.has_value());
    EXPECT_EQ(*ownPid, qint32(::getpid()));

    auto* kill = listenerRow()->findChild<QAbstractButton*>(QStringLiteral("killPort"));
    ASSERT_NE(kill, nullptr);
    // `answer` is still false, so this click is refused.
    kill->click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QString::number(*listenerPid)));
    // Signal 0 delivers nothing; it just tells whether the pid exists and may be signalled.
    EXPECT_EQ(::kill(*listenerPid, 0), 0) << "Cancel left it running";
    EXPECT_EQ(child.state(), QProcess::Running);

    answer = true;
    // The row is looked up again, since scans may have replaced it since the first click.
    listenerRow()->findChild<QAbstractButton*>(QStringLiteral("killPort"))->click();
    EXPECT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit); // ended by the signal
    // The row goes when the table is read without the port, which may be a scan after the child's
    // end, so this waits with events running.
    EXPECT_TRUE(test::waitUntil([&] { return listenerRow() == nullptr; }, 60000));
}
