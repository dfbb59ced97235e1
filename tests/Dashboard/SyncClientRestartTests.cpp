// Restarting a busy sync client through the user's systemd manager, over a
// fake manager on a private bus reached through the real client.
#include "Quorvel/Dashboard/InsightActions.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/SystemdUserServiceRestarter.h"

#include "tests/Cleaner/FakeSystemdManager.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

struct ManagerOnBus {
    test::PrivateBus bus;
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("user-manager-fake"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("user-manager-client"));
    std::unique_ptr<test::FakeSystemdManager> manager;
    std::unique_ptr<LinuxDBusClient> dbus;

    bool start()
    {
        if (bus.address().isEmpty() || !server.isConnected() || !client.isConnected())
            return false;
        manager = std::make_unique<test::FakeSystemdManager>(server);
        dbus = std::make_unique<LinuxDBusClient>(client);
        return true;
    }

    ~ManagerOnBus()
    {
        // Named connections outlive this bus unless closed.
        manager.reset();
        dbus.reset();
        server = QDBusConnection(QString());
        client = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("user-manager-fake"));
        QDBusConnection::disconnectFromBus(QStringLiteral("user-manager-client"));
    }
};

// The fake answers on this thread: each call waits on a worker while this
// thread serves the bus.
template <typename F>
auto offMain(F call)
{
    QFuture<decltype(call())> future = QtConcurrent::run(call);
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    return future.result();
}

} // namespace

// A busy sync client is restarted through the user's manager: the unit the
// process runs in, by its escaped object path, then RestartUnit; a process
// outside any service (or in a scope) has nothing to restart.
TEST(SystemdUserServiceRestarter, RestartsTheServiceAProcessRunsIn)
{
    ManagerOnBus bus;
    if (!bus.start())
        GTEST_SKIP() << "no private bus";
    bus.manager->unitOfPid = {{4242, QStringLiteral("syncthing.service")},
                              {51, QStringLiteral("app-gnome-syncthing\\x2dgtk-51.scope")},
                              {77, QStringLiteral("syncthing@me.service")}};
    SystemdUserServiceRestarter services(*bus.dbus);
    EXPECT_EQ(offMain([&] { return services.serviceOf(4242); }), QStringLiteral("syncthing.service"));
    EXPECT_EQ(offMain([&] { return services.serviceOf(77); }), QStringLiteral("syncthing@me.service"));
    EXPECT_EQ(offMain([&] { return services.serviceOf(51); }), std::nullopt) << "a scope is no service";
    EXPECT_EQ(offMain([&] { return services.serviceOf(9); }), std::nullopt) << "in no unit";
    EXPECT_EQ(offMain([&] { return services.serviceOf(0); }), std::nullopt);

    EXPECT_TRUE(offMain([&] { return services.restart(QStringLiteral("syncthing.service")); }));
    EXPECT_EQ(bus.manager->calls, QStringList{QStringLiteral("RestartUnit syncthing.service,replace")});
    bus.manager->failing.insert(QStringLiteral("RestartUnit"));
    EXPECT_FALSE(offMain([&] { return services.restart(QStringLiteral("syncthing.service")); }));
    EXPECT_FALSE(offMain([&] { return services.restart(QStringLiteral("default.target")); })) << "only a service is restarted";
    EXPECT_EQ(bus.manager->calls.size(), 2);

    // The card's action: the lookup, then the restart.
    bus.manager->failing.clear();
    bus.manager->calls.clear();
    EXPECT_EQ(offMain([&] { return ProcessInsightActions::restartServiceOf(services, 4242); }), SyncClientRestart::restarted);
    EXPECT_EQ(offMain([&] { return ProcessInsightActions::restartServiceOf(services, 9); }), SyncClientRestart::noService);
    bus.manager->failing.insert(QStringLiteral("RestartUnit"));
    EXPECT_EQ(offMain([&] { return ProcessInsightActions::restartServiceOf(services, 4242); }), SyncClientRestart::refused);
    EXPECT_EQ(bus.manager->calls.size(), 2);
}

TEST(SystemdUserServiceRestarter, UnitNamesFromObjectPaths)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"/org/freedesktop/systemd1/unit/syncthing_2eservice", QStringLiteral("syncthing.service")},
        {"/org/freedesktop/systemd1/unit/syncthing_40me_2eservice", QStringLiteral("syncthing@me.service")},
        {"/org/freedesktop/systemd1/unit/bad_2", std::nullopt},
        {"/org/freedesktop/systemd1/unit/bad_zz", std::nullopt},
        {"/org/freedesktop/systemd1/unit/", std::nullopt},
        {"/org/freedesktop/systemd1/job/3", std::nullopt},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(SystemdUserServiceRestarter::unitNameOfPath(QLatin1String(path)), name) << path;
}
