#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <gtest/gtest.h>

#include <QThread>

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
