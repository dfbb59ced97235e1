// The running copy's side of the single-instance socket, in this process.
#include "Quorvel/App/SingleInstanceGuard.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <variant>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::waitUntil;

// What acquire() came to: how the copy started, or the error it threw
// (RuntimeFolderError or another InstanceError) with its text.
struct Outcome {
    std::variant<SingleInstanceGuard::Start, RuntimeFolderError, InstanceError> result{SingleInstanceGuard::Start::alone};
    QString text;
};

// Runs acquire() on a thread of its own (a QThread: the guard that takes the
// lock listens on its socket there); the outcome is set once the guard is
// gone again, so its folder may go then.
std::future<Outcome> acquireOffThread(const SingleInstanceGuard::Options& options)
{
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> outcome = promise->get_future();
    QThread* thread = QThread::create([options, promise] {
        Outcome result;
        {
            SingleInstanceGuard guard(options);
            try {
                result = Outcome{guard.acquire(), {}};
            } catch (const RuntimeFolderError& error) {
                result = Outcome{error, error.description()};
            } catch (const InstanceError& error) {
                result = Outcome{error, error.description()};
            }
        }
        promise->set_value(std::move(result));
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return outcome;
}

// Waits for the outcome while the events of this thread are processed;
// nothing when the guard has not ended by the deadline (its thread is then
// left to itself: the guard hangs).
std::optional<Outcome> outcomeOf(std::future<Outcome>& outcome)
{
    if (!waitUntil([&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
        return std::nullopt;
    return outcome.get();
}

// Clients that never make their request are dropped once the deadline has
// passed, so they cannot pile up descriptors in the running copy; a client
// that asks is answered.
TEST(SingleInstanceGuard, DropsClientsThatMakeNoRequestInTimeAndAnswersTheOnesThatAsk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstanceGuard::Options options;
    options.folder = folder.path();
    options.clientDeadlineMs = 100;
    SingleInstanceGuard guard(options);
    ASSERT_EQ(guard.acquire(), SingleInstanceGuard::Start::alone);
    int quitRequests = 0;
    QObject::connect(&guard, &SingleInstanceGuard::quitRequested, [&] { ++quitRequests; });

    const struct {
        const char* name;
        QByteArray sent;
        bool answered;
    } cases[] = {
        {"silent", {}, false},
        {"half a request", QByteArrayLiteral("qui"), false},
        {"another word", QByteArrayLiteral("hello\n"), false},
        {"a request", QByteArrayLiteral("quit\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int quitRequestsBefore = quitRequests;
        QLocalSocket client;
        client.connectToServer(guard.socketPath());
        ASSERT_TRUE(client.waitForConnected(60000));
        client.write(c.sent);
        client.flush();
        if (c.answered) {
            ASSERT_TRUE(waitUntil([&] { return client.canReadLine(); }, 60000));
            EXPECT_EQ(client.readLine().trimmed(), QByteArray(SingleInstanceGuard::quitAcknowledgement));
            EXPECT_EQ(quitRequests, quitRequestsBefore + 1);
            client.disconnectFromServer();
        } else {
            EXPECT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, 60000));
            EXPECT_EQ(quitRequests, quitRequestsBefore);
        }
    }
}

// A flood of clients that connect and say nothing (each would wait out its
// deadline) is taken as it comes and the ones waiting longest are dropped,
// so the running copy holds a few of them at most and a newer copy's
// request still gets its answer.
TEST(SingleInstanceGuard, TakesConnectionsAsTheyComeAndDropsTheSilentOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstanceGuard::Options options;
    options.folder = folder.path();
    options.clientDeadlineMs = 600000; // no client is dropped for its time here
    SingleInstanceGuard guard(options);
    ASSERT_EQ(guard.acquire(), SingleInstanceGuard::Start::alone);
    int quitRequests = 0;
    QObject::connect(&guard, &SingleInstanceGuard::quitRequested, [&] { ++quitRequests; });

    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(guard.socketPath());
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    std::vector<int> silent;
    for (int burst = 0; burst < 10; ++burst) {
        for (int i = 0; i < 20; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ASSERT_GE(fd, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                silent.push_back(fd);
            else
                ::close(fd);
        }
        QCoreApplication::processEvents();
    }
    ASSERT_GT(silent.size(), size_t(SingleInstanceGuard::maxSilentClients) * 2);
    // Dropped: the running copy closed its end.
    const auto dropped = [](int fd) {
        char byte = 0;
        return ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
    };
    const auto held = [&] { return std::count_if(silent.begin(), silent.end(), [&](int fd) { return !dropped(fd); }); };
    EXPECT_TRUE(waitUntil([&] { return held() <= SingleInstanceGuard::maxSilentClients; })) << held() << " still held";
    EXPECT_FALSE(dropped(silent.back())) << "the newest client was dropped before the older ones";

    QLocalSocket newer;
    newer.connectToServer(guard.socketPath());
    ASSERT_TRUE(newer.waitForConnected(5000));
    newer.write("quit\n");
    newer.flush();
    ASSERT_TRUE(waitUntil([&] { return newer.canReadLine(); }));
    EXPECT_EQ(newer.readLine().trimmed(), QByteArray(SingleInstanceGuard::quitAcknowledgement));
    EXPECT_EQ(quitRequests, 1);
    for (const int fd : silent)
        ::close(fd);
}

// A copy that cannot make its lock, record and socket does not wait for the
// folder to become writable: it says which folder and why at once. A lock
// file that names no process is removed once it stays so; a lock let go by
// a holder that never answered is no takeover.
TEST(SingleInstanceGuard, EndsAtOnceWhereNoFileCanBeMadeAndCallsATakeoverOnlyWhatAnswered)
{
    using Start = SingleInstanceGuard::Start;
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        bool needsModesToHold; // root writes through a folder's mode
        std::function<QString(const QString& scratch)> prepare; // the guard's folder
        std::optional<Start> start;                              // else a RuntimeFolderError
    } cases[] = {
        {"a file where the folder belongs", false,
         [](const QString& scratch) {
             test::writeFile(scratch + QStringLiteral("/runtime"), "x");
             return scratch + QStringLiteral("/runtime");
         },
         std::nullopt},
        {"a read-only folder", true,
         [](const QString& scratch) {
             ::chmod(QFile::encodeName(scratch).constData(), 0500);
             return scratch;
         },
         std::nullopt},
        {"a read-only folder with a lock left behind", true,
         [](const QString& scratch) {
             test::writeFile(scratch + QStringLiteral("/quorvel.lock"), "1\nquorvel\nnowhere\n");
             ::chmod(QFile::encodeName(scratch).constData(), 0500);
             return scratch;
         },
         std::nullopt},
        {"a lock that names no process", false,
         [](const QString& scratch) {
             test::writeFile(scratch + QStringLiteral("/quorvel.lock"), "");
             return scratch;
         },
         Start::alone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsModesToHold && root)
            continue;
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        SingleInstanceGuard::Options options;
        options.folder = c.prepare(scratch.path());
        std::future<Outcome> running = acquireOffThread(options);
        const std::optional<Outcome> outcome = outcomeOf(running);
        ::chmod(QFile::encodeName(scratch.path()).constData(), 0700);
        ASSERT_TRUE(outcome) << "the guard is still waiting";
        if (c.start) {
            ASSERT_TRUE(std::holds_alternative<Start>(outcome->result)) << outcome->text.toStdString();
            EXPECT_EQ(std::get<Start>(outcome->result), *c.start);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<RuntimeFolderError>(outcome->result)) << outcome->text.toStdString();
        EXPECT_TRUE(outcome->text.contains(options.folder)) << outcome->text.toStdString();
    }

    // A holder that is asked and lets go: without a word this copy starts
    // alone, it took nothing over; one that answered and let go at once,
    // before this copy looked at the answer (a loaded machine, a copy that
    // quits fast), was taken over all the same.
    for (const bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "answers, then lets go" : "lets go without a word");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        SingleInstanceGuard::Options options;
        options.folder = folder.path();
        QLockFile held(folder.filePath(QStringLiteral("quorvel.lock")));
        ASSERT_TRUE(held.tryLock(0));
        QLocalServer holder;
        ASSERT_TRUE(holder.listen(folder.filePath(QStringLiteral("quorvel.socket"))));
        std::future<Outcome> running = acquireOffThread(options);
        ASSERT_TRUE(waitUntil([&] { return holder.hasPendingConnections(); })) << "the guard never asked";
        std::unique_ptr<QLocalSocket> asked(holder.nextPendingConnection());
        if (answers) {
            ASSERT_TRUE(waitUntil([&] { return asked->canReadLine(); }));
            EXPECT_EQ(asked->readLine().trimmed(), QByteArray(SingleInstanceGuard::quitRequest));
            asked->write(SingleInstanceGuard::quitAcknowledgement);
            asked->write("\n");
            asked->flush();
        } else {
            asked.reset();
        }
        held.unlock();
        const std::optional<Outcome> outcome = outcomeOf(running);
        ASSERT_TRUE(outcome) << "the guard is still waiting";
        ASSERT_TRUE(std::holds_alternative<Start>(outcome->result)) << outcome->text.toStdString();
        EXPECT_EQ(std::get<Start>(outcome->result), answers ? Start::tookOver : Start::alone);
    }
}

} // namespace
} // namespace quorvel
