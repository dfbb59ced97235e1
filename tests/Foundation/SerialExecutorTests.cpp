#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

using quorvel::SerialExecutor;

TEST(SerialExecutor, RunsWorkInOrderOnItsNamedThread)
{
    SerialExecutor executor(QStringLiteral("com.quorvel.test"));
    QList<int> order;
    for (int i = 0; i < 50; ++i)
        executor.post([&order, i] { order.append(i); });
    auto name = executor.submit([&] {
        EXPECT_TRUE(executor.isCurrent());
        return QThread::currentThread()->objectName();
    });
    EXPECT_EQ(name.result(), QStringLiteral("com.quorvel.test"));
    ASSERT_EQ(order.size(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(executor.isCurrent());
}

TEST(SerialExecutor, PassesExceptionsToTheFuture)
{
    SerialExecutor executor(QStringLiteral("com.quorvel.test.throw"));
    auto future = executor.submit([]() -> int { throw std::runtime_error("boom"); });
    EXPECT_THROW(future.waitForFinished(), std::runtime_error);
}

namespace {

QStringList executorTestThreadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

} // namespace

TEST(SerialExecutor, ThreadsAreToldApartByTheirSystemNames)
{
    SerialExecutor engine(QStringLiteral("com.quorvel.telemetry"));
    SerialExecutor files(QStringLiteral("com.quorvel.telemetry.files"));
    SerialExecutor named(QStringLiteral("com.quorvel.networkUsageStore"), "net-usage");
    for (SerialExecutor* executor : {&engine, &files, &named})
        executor->submit([] {}).waitForFinished(); // the thread has named itself by then

    const QStringList names = executorTestThreadNames();
    EXPECT_TRUE(names.contains(QStringLiteral("telemetry"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("telemetry.files"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("net-usage"))) << names.join(u',').toStdString();
    // The queue label stays what the code and its logs call the queue.
    EXPECT_EQ(files.submit([] { return QThread::currentThread()->objectName(); }).result(),
              QStringLiteral("com.quorvel.telemetry.files"));

    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"com.quorvel.telemetry", "telemetry"},
        {"com.quorvel.networkSessionStore", "networkSessionS"},
        {"worker", "worker"},
        {"com.quorvel.", "com.quorvel."},
        {"com.quorvel.aaaaaaaaaaaaaaé", "aaaaaaaaaaaaaa"}, // never cut inside a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray name = SerialExecutor::threadNameFor(QString::fromUtf8(c.label));
        EXPECT_EQ(name, QByteArray(c.name));
        EXPECT_LE(name.size(), SerialExecutor::maxThreadNameBytes);
    }
}

TEST(SerialExecutor, StartsItsThreadWithTheFirstWorkOrContext)
{
    {
        // Never used: no thread, and it goes at once.
        SerialExecutor unused(QStringLiteral("com.quorvel.test.unused"), "lazy-unused");
        EXPECT_FALSE(executorTestThreadNames().contains(QStringLiteral("lazy-unused")));
    }

    SerialExecutor posted(QStringLiteral("com.quorvel.test.posted"), "lazy-posted");
    EXPECT_FALSE(executorTestThreadNames().contains(QStringLiteral("lazy-posted")));
    int ran = 0;
    posted.post([&ran] { ++ran; });
    posted.submit([] {}).waitForFinished();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(executorTestThreadNames().contains(QStringLiteral("lazy-posted")));

    // A queued call to the context before any work still runs, on the queue's thread.
    SerialExecutor context(QStringLiteral("com.quorvel.test.context"), "lazy-context");
    QThread* ranOn = nullptr;
    QMetaObject::invokeMethod(context.context(), [&ranOn] { ranOn = QThread::currentThread(); },
                              Qt::BlockingQueuedConnection);
    EXPECT_EQ(ranOn, context.context()->thread());
    EXPECT_NE(ranOn, QThread::currentThread());
}

TEST(SerialExecutor, AnIdleQueueEndsItsThreadAndStartsItAgainWithMoreWork)
{
    const auto hasThread = [] { return executorTestThreadNames().contains(QStringLiteral("idle-ends")); };
    QList<int> order;
    {
        SerialExecutor executor(QStringLiteral("com.quorvel.test.idle"), "idle-ends");
        executor.endThreadWhenIdle(20);
        for (int round = 0; round < 3; ++round) {
            // Work in order on the named thread, each round on a thread started again.
            for (int i = 0; i < 20; ++i)
                executor.post([&order, round, i] { order.append(round * 100 + i); });
            const QString name = executor.submit([&] {
                                                 EXPECT_TRUE(executor.isCurrent());
                                                 return QThread::currentThread()->objectName();
                                             })
                                     .result();
            EXPECT_EQ(name, QStringLiteral("com.quorvel.test.idle"));
            ASSERT_TRUE(quorvel::test::waitUntil([&] { return !hasThread(); })) << "round " << round;
        }
        // Work posted as the thread ends still runs.
        for (int i = 0; i < 200; ++i) {
            executor.post([&order, i] { order.append(1000 + i); });
            if (i % 50 == 0)
                quorvel::test::waitUntil([&] { return !hasThread(); }, 200);
        }
        executor.submit([] {}).waitForFinished();
    } // and the queue goes whether its thread runs or not
    ASSERT_EQ(order.size(), 260);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(order[i], (i / 20) * 100 + i % 20);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[60 + i], 1000 + i);
    EXPECT_TRUE(quorvel::test::waitUntil([&] { return !hasThread(); }));

    // A queue whose context was asked for keeps its thread (timers live there).
    SerialExecutor kept(QStringLiteral("com.quorvel.test.kept"), "idle-kept");
    kept.context();
    kept.endThreadWhenIdle(1);
    bool fired = false;
    QTimer::singleShot(50, kept.context(), [&fired] { fired = true; });
    ASSERT_TRUE(quorvel::test::waitUntil([&] { return fired; }));
    EXPECT_TRUE(executorTestThreadNames().contains(QStringLiteral("idle-kept")));
}
