#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace quorvel::test {

// A child that ends when the test process ends, however it ends: the test
// waits on the child without a time limit of its own, and when ctest stops a
// test that hangs, its server and probe go with it.
inline void endWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// A private X server for one test, stopped with the test. start() is false
// when Xvfb is missing or does not come up; its screen is given as
// WIDTHxHEIGHTxDEPTH.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool start(const QString& screen = QStringLiteral("320x240x24"))
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return false;
        // A display number drawn at random from a wide range, not the lowest
        // free one: a server another test has just stopped on a low number
        // can still hold its socket while a new one takes the number, and a
        // client then reaches the dying server. A number in use makes the
        // server exit at once; another is tried.
        // A process group of its own besides: when the group the tests run in
        // has no parent outside it (ctest under a script, a CI runner) every
        // process of it that ends makes the kernel send SIGHUP and SIGCONT
        // to the whole group while one of its members is stopped, and a
        // paused server would be woken by any tool another test ran.
        m_process.setChildProcessModifier([] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::setpgid(0, 0);
        });
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int number = static_cast<int>(QRandomGenerator::global()->bounded(1000, 60000));
            // The server writes the display number to descriptor 1 once it accepts clients.
            // -noreset: by default the server starts over whenever its last client leaves,
            // and drops a client that connects meanwhile; a probe that looks and leaves
            // while the program under test is still connecting would make that program
            // fail to reach the display.
            m_process.start(program, {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                                      QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                      QStringLiteral("tcp"),
                                      QStringLiteral("-screen"), QStringLiteral("0"), screen});
            if (!m_process.waitForStarted(-1))
                return false;
            QByteArray out;
            while (!out.contains('\n') && m_process.waitForReadyRead(-1))
                out += m_process.readAllStandardOutput();
            bool ok = false;
            if (out.trimmed().toInt(&ok) == number && ok) {
                m_display = ":" + QByteArray::number(number);
                return true;
            }
            if (m_process.state() != QProcess::NotRunning) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
        return false;
    }
    ~XvfbServer() { stop(); }
    // Ends the server, as a session's end does; its clients see it hang up.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Stops the server (its clients get no answer), returning once it is stopped.
    void pause()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
        while (m_process.state() == QProcess::Running && !paused())
            QThread::yieldCurrentThread();
    }
    // Whether the server is stopped now (the state in its /proc stat).
    bool paused() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype name = line.lastIndexOf(')');
        return name >= 0 && line.mid(name + 2, 1) == "T";
    }
    void resume() { ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT); }
    const QByteArray& display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_display;
};

// Runs the probe program `program` with `arguments` on an X server of its own
// with a screen of `screen`, and gives back what it printed followed by
// "exit N"; "skip" when no X server could start. The probe waits on each of
// its conditions for as long as it takes (a busy machine makes it slow, not
// wrong); one that never holds is ended by ctest's time limit. The probe is a
// harness: its answer is checked, not its exit's leak scan.
inline QString runProbeOnPrivateX(const QString& program, const QString& screen, const QStringList& arguments)
{
    XvfbServer server;
    if (!server.start(screen))
        return QStringLiteral("skip");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:detect_odr_violation=0"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    endWithTheTest(probe);
    probe.start(program, arguments);
    if (!probe.waitForFinished(-1))
        return QStringLiteral("the probe did not run: ") + probe.errorString();
    return QString::fromLocal8Bit(probe.readAll()) + QStringLiteral("exit %1\n").arg(probe.exitCode());
}

} // namespace quorvel::test
