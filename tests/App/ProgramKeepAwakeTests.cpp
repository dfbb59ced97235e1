// Keep-awake in the running application: the launch sequence makes it over
// logind (here a fake one on a private system bus), it holds a feed of the
// engine's snapshots of its own while a trigger needs them (no window, no
// tray title), and the termination steps let its hold go.
#include "tests/App/ProgramRun.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDBusConnection>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

namespace {

using namespace quorvel;
using quorvel::test::ProgramRun;
using quorvel::test::privateSessionEnvironment;

// Keeps a few cores busy while it exists, so the machine's processor load
// stays above keep-awake's lowest processor threshold (10 %).
class BusyCores {
public:
    explicit BusyCores(int count)
    {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// Which of the holds logind handed out is keep-awake's; -1 before it asked.
int keepAwakeHoldIndex(const test::FakeLogin1& login)
{
    for (int i = 0; i < login.inhibitCalls.size(); ++i)
        if (login.inhibitCalls.at(i).contains(QLatin1String("Keep Awake")))
            return i;
    return -1;
}

TEST(ProgramKeepAwake, KeepAwakeIsFedFromLaunchAndQuittingLetsItsHoldGo)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    const QString connectionName = QStringLiteral("program-keep-awake-logind");
    QDBusConnection services = QDBusConnection::connectToBus(bus.address(), connectionName);
    test::FakeLogin1 login;
    ASSERT_TRUE(services.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(services.registerObject(QStringLiteral("/org/freedesktop/login1"), &login,
                                        QDBusConnection::ExportAdaptors));

    // The processor trigger at its lowest threshold is the one way keep-awake
    // can start here, and it reads only snapshots: a hold means it was fed.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        Settings settings(home.path() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QString::fromLatin1(KeepAwakeController::cpuTriggerEnabledKey), true);
        settings.setValue(QString::fromLatin1(KeepAwakeController::cpuTriggerThresholdKey), 10.0);
    }
    QProcessEnvironment env = privateSessionEnvironment(home.path());
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    ProgramRun program(env);
    ASSERT_TRUE(program.start());

    int hold = -1;
    {
        BusyCores load(3);
        // The fake answers on this thread: wait with its events flowing.
        test::waitUntil(
            [&] {
                program.read();
                hold = keepAwakeHoldIndex(login);
                return hold >= 0 || !program.isRunning();
            },
            120000);
    }
    ASSERT_GE(hold, 0) << "keep-awake never asked for a hold; calls: "
                       << login.inhibitCalls.join(QLatin1Char(',')).toStdString() << "\n"
                       << program.errors().constData();
    EXPECT_TRUE(login.inhibitCalls.at(hold).startsWith(QLatin1String("sleep:idle|Quorvel|")));
    EXPECT_FALSE(login.released(hold)) << "the hold lasts while the program runs";

    ::kill(static_cast<pid_t>(program.pid()), SIGTERM);
    ASSERT_TRUE(test::waitUntil(
        [&] {
            program.read();
            return !program.isRunning();
        },
        120000));
    program.waitForExit();
    EXPECT_EQ(program.process().exitCode(), 0);
    EXPECT_TRUE(program.said("keep-awake switched off")) << program.errors().constData();
    EXPECT_TRUE(program.said(ProgramRun::terminated));
    EXPECT_TRUE(login.released(hold));

    QDBusConnection::disconnectFromBus(connectionName);
}

} // namespace
