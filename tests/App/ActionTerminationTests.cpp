// A termination signal sent to a command-line action while the junk clean
// removes files: the clean stops after the file it is removing, and the
// action's answer says what went.
#include "Quorvel/App/ActionTermination.h"
#include "Quorvel/Shell/ShortcutActions.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace quorvel {
namespace {

TEST(ActionTermination, ASignalDuringTheCleanStopsItAfterTheFileItIsRemoving)
{
    test::FakeHome fake;
    for (int i = 0; i < 5; ++i)
        fake.write(QStringLiteral(".local/share/Trash/files/old/%1.bin").arg(i), QByteArray(100, 'x'));
    fake.write(QStringLiteral(".local/share/Trash/info/old.trashinfo"), "[Trash Info]\nPath=/x\nDeletionDate=2024-01-01T00:00:00\n");
    auto fs = std::make_shared<test::ScriptedFsOps>();
    SystemCleanerEngine::Dependencies dependencies;
    dependencies.fs = fs;
    dependencies.profile = [&fake] { return fake.profile(); };
    dependencies.runningApplications = [] { return QList<RunningApplication>{}; };
    dependencies.moveItemToTrash = [](const QString&, double) {};
    dependencies.now = [] { return Date::fromUnixSeconds(1'700'000'000); };
    dependencies.openFiles = std::make_shared<test::ScriptedOpenFiles>();
    SystemCleanerEngine cleaner(std::move(dependencies));

    ActionTermination termination(*QCoreApplication::instance());
    // The signal comes while the first file is being removed; that removal
    // goes on once the signal was taken.
    std::atomic<bool> signalled{false};
    fs->before = [&](test::ScriptedFsOps::Call call, const QByteArray&) {
        if (call != test::ScriptedFsOps::Call::unlink || signalled.exchange(true))
            return;
        ::kill(::getpid(), SIGTERM);
        const QDeadlineTimer deadline(60000);
        while (!termination.stoppedClean() && !deadline.hasExpired())
            QThread::msleep(5);
    };
    const QFuture<quint64> clean = termination.clean(
        [&](ActionTermination::Stop stop) { return cleaner.cleanCategories({QStringLiteral("trash")}, std::move(stop)); });
    ASSERT_TRUE(test::waitUntil([&] { return clean.isFinished(); }));
    fs->before = nullptr;

    EXPECT_TRUE(termination.stoppedClean());
    EXPECT_EQ(clean.result(), 100u);
    EXPECT_EQ(fs->unlinkCount, 1);
    EXPECT_EQ(QDir(fake.path(QStringLiteral(".local/share/Trash/files/old"))).entryList(QDir::Files).size(), 4);
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/info/old.trashinfo"))));
    EXPECT_EQ(termination.answer(ShortcutAnswers::junkCleaned(100)), ShortcutAnswers::junkCleanStopped(100));
    EXPECT_TRUE(termination.answer(QString()).startsWith(QStringLiteral("Stopped before the end: cleaned ")));

    // Once the clean is done, a signal changes nothing: the answer comes now.
    ::kill(::getpid(), SIGTERM);
    QCoreApplication::processEvents();
    EXPECT_EQ(clean.result(), 100u);
}

} // namespace
} // namespace quorvel
