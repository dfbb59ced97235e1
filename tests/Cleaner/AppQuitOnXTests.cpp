// The quit against a real X server and window manager: a window that closes
// when asked, one that ignores the request and ends only when the user agrees
// to force it, and a stranger with the same program name and title that is
// never asked anything.
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

using namespace quorvel;

namespace {

// Whether the process runs (a zombie waiting for its parent has ended).
bool probeIsAlive(qint64 pid)
{
    // The second field of this file is the program's name in brackets, and the name may contain
    // brackets itself. The search therefore starts from the end; the state letter stands two
    // characters after the last bracket, as in "17 (close-probe-win) S", where it is S.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The kernel removes the folder once the process has been reaped, so a file that does not open
    // means it has ended.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && close + 2 < text.size() && text[close + 2] != 'Z';
}

int managedWindows(const QString& display)
{
    // The window manager keeps this list on the root window, and xprop prints each window as a
    // hexadecimal number. Counting "0x" counts the windows it manages, not those merely created.
    const QString list = test::runXTool(display, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    return int(list.count(QStringLiteral("0x")));
}

// The process is held by pointer because a QProcess cannot be copied or moved, while the array
// below needs only an id and a path for each probe.
struct Probe {
    QString id;
    QString program;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
};

TEST(AppQuitOnX, ClosesWindowsForcesOnlyWithConsentAndLeavesStrangersAlone)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xprop")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    // Declared before the window manager and the probes, so it is destroyed after them: two of the
    // probe programs run from this folder.
    QTemporaryDir home;
    const QProcessEnvironment env = test::sessionEnvironment(home.path(), display.name(), {});
    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, 60000))
        << windowManager.output().toStdString();

    // Three copies of one program in three folders: the same name, the same
    // window title, three different applications.
    const QString original = QStringLiteral(QUORVEL_CLOSE_PROBE);
    Probe probes[3] = {{QStringLiteral("com.x.closer"), original},
                       {QStringLiteral("com.x.stubborn"), home.filePath(QStringLiteral("stubborn/close-probe-window"))},
                       {QStringLiteral("com.x.stranger"), home.filePath(QStringLiteral("stranger/close-probe-window"))}};
    for (Probe& probe : probes) {
        if (probe.program != original) {
            // QFile::copy makes no folders, so the parent has to exist first.
            QDir().mkpath(QFileInfo(probe.program).path());
            ASSERT_TRUE(QFile::copy(original, probe.program));
        }
        probe.process->setProcessEnvironment(env);
        probe.process->start(probe.program, {probe.id == QLatin1String("com.x.stubborn") ? QStringLiteral("ignore")
                                                                                          : QStringLiteral("close")});
        // The first output shows that the program is up. It stays in the buffer, which is why the
        // later checks search for "asked" instead of comparing the whole output.
        ASSERT_TRUE(probe.process->waitForReadyRead(60000));
    }
    // A program that has started need not have its window managed yet, and a quit sent too early
    // could find no window to close.
    ASSERT_TRUE(test::waitUntil([&] { return managedWindows(display.name()) >= 3; }, 60000))
        << test::runXTool(display.name(), QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")})
               .toStdString();

    struct Listed {
        qint64 pid;
        QString id;
        QString program;
    };
    // Plain values, copied into the callback below, so that listing the running programs does not
    // touch the QProcess objects.
    QList<Listed> listed;
    for (const Probe& probe : probes)
        listed.append({probe.process->processId(), probe.id, QFileInfo(probe.program).canonicalFilePath()});
    // The quitter runs inside this test process, so the process itself needs DISPLAY to point to
    // the virtual server, not just the probes.
    const test::ScopedEnv displayVariable("DISPLAY", display.name().toUtf8());
    AppUninstallerEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.quitter = std::make_shared<XcbApplicationQuitter>(5000);
    // Worked out anew on each call and without the ended processes. This is how the engine's
    // polling learns that a program has gone.
    dependencies.runningApplications = [listed] {
        QList<RunningApplication> running;
        for (const Listed& entry : listed) {
            if (!probeIsAlive(entry.pid))
                continue;
            RunningApplication application;
            application.pid = qint32(entry.pid);
            application.bundleIdentifier = entry.id;
            application.executablePath = entry.program;
            application.localizedName = QStringLiteral("Probe");
            running.append(application);
        }
        return running;
    };
    // 100 polls at 100 ms give a program about ten seconds to leave before the request counts as
    // ignored.
    dependencies.quitPollIntervalMs = 100;
    dependencies.quitPolls = 100;
    AppUninstallerEngine engine(std::move(dependencies));

    InstalledAppEntry closer;
    closer.name = QStringLiteral("Probe");
    closer.bundleIdentifier = QStringLiteral("com.x.closer");
    closer.executablePath = listed[0].program;
    EXPECT_TRUE(engine.gracefulQuitRunningApp(closer).result());
    EXPECT_TRUE(probes[0].process->waitForFinished(10000));
    EXPECT_EQ(probes[0].process->exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(probes[0].process->readAllStandardOutput().contains("asked"));

    // No program path is set, so this one is found by its identifier alone.
    InstalledAppEntry stubborn;
    stubborn.name = QStringLiteral("Probe");
    stubborn.bundleIdentifier = QStringLiteral("com.x.stubborn");
    // Atomic because the engine may call the question from another thread.
    std::atomic_int asked = 0;
    EXPECT_FALSE(engine.gracefulQuitRunningApp(stubborn, [&] { ++asked; return false; }).result());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(probeIsAlive(listed[1].pid)) << "declined: nothing forced";
    EXPECT_TRUE(engine.gracefulQuitRunningApp(stubborn, [&] { ++asked; return true; }).result());
    EXPECT_TRUE(probes[1].process->waitForFinished(10000));
    // QProcess reports CrashExit for a process ended by a signal, which tells the forced quit from
    // a window that closed by itself.
    EXPECT_EQ(probes[1].process->exitStatus(), QProcess::CrashExit) << "ended by the forced quit";
    EXPECT_TRUE(probes[1].process->readAllStandardOutput().contains("asked"));

    // The stranger shares the name, the title and the file name of the program.
    EXPECT_TRUE(probeIsAlive(listed[2].pid));
    EXPECT_FALSE(probes[2].process->readAllStandardOutput().contains("asked"));
    // The stranger is still running by design, so the test has to end it and wait for it before
    // its folder is deleted.
    probes[2].process->kill();
    probes[2].process->waitForFinished(5000);
}

} // namespace
