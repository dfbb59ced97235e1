// A test program that crashes takes its private bus with it: no daemon is
// left alive, and none holds the output pipe of whoever ran the test (a run
// reading that pipe would otherwise wait on the daemon for ever).
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Alive and not yet reaped: its state in /proc is not Z (zombie) or X (dead).
bool processAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd >= 0 && nameEnd + 2 < line.size() && line[nameEnd + 2] != 'Z' && line[nameEnd + 2] != 'X';
}

QByteArray commandOf(qint64 pid)
{
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return command.open(QIODevice::ReadOnly) ? command.readAll() : QByteArray();
}

TEST(PrivateBusEnd, AProgramThatCrashesLeavesNoDaemonAndNoHeldPipe)
{
    // The program's output, the daemon's included, goes through a pipe to
    // `cat`, which ends only once every process holding the pipe has closed it.
    QProcess run;
    run.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" 2>&1 | cat"),
                                          QStringLiteral(QUORVEL_PRIVATE_BUS_CRASH)});
    ASSERT_TRUE(run.waitForStarted(60000));
    // The program says its daemon's process number and the bus's folder
    // (which a crashed program leaves behind) on lines of their own.
    qint64 daemon = 0;
    QString folder;
    QByteArray said;
    while (folder.isEmpty() && run.waitForReadyRead(60000)) {
        said += run.readAllStandardOutput();
        QList<QByteArray> lines = said.split('\n');
        lines.removeLast(); // not yet ended
        for (const QByteArray& line : lines) {
            bool number = false;
            const qint64 pid = line.trimmed().toLongLong(&number);
            if (number && pid > 0)
                daemon = pid;
            else if (daemon > 0 && line.startsWith('/'))
                folder = QFile::decodeName(line.trimmed());
        }
    }
    const auto removeFolder = qScopeGuard([&folder] {
        if (folder.contains(QLatin1String("private_bus_crash")))
            QDir(folder).removeRecursively();
    });
    ASSERT_GT(daemon, 0) << said.constData();
    const bool daemonGone = test::waitUntil([daemon] { return !processAlive(daemon); }, 60000);
    if (!daemonGone && commandOf(daemon).contains("dbus-daemon"))
        ::kill(static_cast<pid_t>(daemon), SIGKILL);
    const bool pipeClosed = run.state() == QProcess::NotRunning || run.waitForFinished(60000);
    if (!pipeClosed) {
        run.kill();
        run.waitForFinished(60000);
    }
    EXPECT_TRUE(daemonGone) << "the daemon outlived the program that started it";
    EXPECT_TRUE(pipeClosed) << "something the program started still holds its output";
}

} // namespace
} // namespace quorvel
