#include "Quorvel/Media/OnDemandMobileDeviceBridge.h"
#include "QuorvelKit/Foundation/Error.h"
#include "tests/support/FakeMobileDeviceBridge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

using namespace quorvel;

namespace {

// The notices a subscriber heard, from whichever thread delivered them.
struct Heard {
    std::mutex mutex;
    QStringList devices;

    MobileDeviceBridge::NoticeHandler handler()
    {
        return [this](const MobileDeviceBridge::Notice& notice) {
            std::lock_guard lock(mutex);
            devices.append(notice.deviceID);
        };
    }
    QStringList list()
    {
        std::lock_guard lock(mutex);
        return devices;
    }
};

void makeSocket(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The watch hands the subscription over on its own thread.
void waitForSubscriptions(const FakeMobileDeviceBridge& fake, int count)
{
    while (fake.activeSubscriptions() != count)
        std::this_thread::yield();
}

} // namespace

// Without the daemon nothing is opened; its socket appearing opens the real
// bridge and hands the waiting subscription to it, whose rules then hold.
TEST(OnDemandPhoneBridge, OpensWhenTheDaemonSocketAppears)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("usbmuxd"));
    FakeMobileDeviceBridge fake;
    fake.setDevice(QStringLiteral("A"), {});
    std::atomic<int> opened{0};
    OnDemandMobileDeviceBridge bridge(
        [&] {
            ++opened;
            return &fake;
        },
        socket);

    Heard first;
    const auto subscription = bridge.subscribe(first.handler());
    ASSERT_TRUE(subscription.has_value());
    EXPECT_EQ(bridge.connect(QStringLiteral("A")), nullptr);
    EXPECT_EQ(opened.load(), 0);

    makeSocket(socket);
    waitForSubscriptions(fake, 1);
    EXPECT_EQ(opened.load(), 1);
    fake.attach(QStringLiteral("A"));
    EXPECT_EQ(first.list(), QStringList{QStringLiteral("A")});
    EXPECT_NE(bridge.connect(QStringLiteral("A")), nullptr);

    // Later subscriptions go straight to the open bridge.
    Heard second;
    const auto again = bridge.subscribe(second.handler());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(fake.activeSubscriptions(), 2);

    bridge.unsubscribe(*subscription);
    EXPECT_EQ(fake.activeSubscriptions(), 1);
    fake.attach(QStringLiteral("B"));
    EXPECT_EQ(first.list(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(second.list(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(opened.load(), 1);
}

TEST(OnDemandPhoneBridge, DaemonAlreadyThereOrBridgeMissing)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("usbmuxd"));
    makeSocket(socket);

    FakeMobileDeviceBridge fake;
    OnDemandMobileDeviceBridge present([&] { return &fake; }, socket);
    Heard heard;
    const auto subscription = present.subscribe(heard.handler());
    ASSERT_TRUE(subscription.has_value());
    EXPECT_EQ(fake.activeSubscriptions(), 1);
    present.unsubscribe(*subscription);
    EXPECT_EQ(fake.activeSubscriptions(), 0);

    // A module that cannot be opened is asked for once; nothing is announced or reached.
    int attempts = 0;
    OnDemandMobileDeviceBridge missing(
        [&]() -> MobileDeviceBridge* {
            ++attempts;
            throw Error(QStringLiteral("quorvel-phone.so was not found"));
        },
        socket);
    EXPECT_FALSE(missing.subscribe(heard.handler()).has_value());
    EXPECT_EQ(missing.connect(QStringLiteral("A")), nullptr);
    EXPECT_EQ(attempts, 1);
}

// A subscription given up before the daemon came ends the watch: the socket
// appearing later opens nothing, and the bridge goes without waiting.
TEST(OnDemandPhoneBridge, UnsubscribingBeforeTheDaemonEndsTheWatch)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("usbmuxd"));
    FakeMobileDeviceBridge fake;
    std::atomic<int> opened{0};
    {
        OnDemandMobileDeviceBridge bridge(
            [&] {
                ++opened;
                return &fake;
            },
            socket);
        Heard heard;
        const auto subscription = bridge.subscribe(heard.handler());
        ASSERT_TRUE(subscription.has_value());
        bridge.unsubscribe(*subscription);
        makeSocket(socket);
    }
    EXPECT_EQ(opened.load(), 0);
    EXPECT_EQ(fake.subscriptionsMade(), 0);
}
