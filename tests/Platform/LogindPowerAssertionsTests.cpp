/*
 * Checks how sleep and display holds are taken, released and listed, by running the real client
 * code against fake logind and screen saver objects on a private D-Bus daemon. InhibitBus puts the
 * fakes on one connection and the client on another; the fakes record what they were asked and the
 * tests read those records. The fakes answer on the test's own thread, so a client call that needs
 * their answer goes through offThread, while waitUntil keeps this thread's events moving. Releases
 * may reach the fakes late, so they are waited for rather than checked at once.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindPowerAssertions.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/FakeScreenSaver.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace quorvel {
namespace {

// A private bus with logind and, when asked, a screen saver on it.
class InhibitBus {
public:
    explicit InhibitBus(bool withScreenSaver)
    {
        // Without a daemon both connections stay unconnected and isUp() is false, which callers
        // use to skip.
        if (bus.address().isEmpty())
            return;
        services = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-services"));
        client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-client"));
        services.registerService(QStringLiteral("org.freedesktop.login1"));
        // ExportAdaptors publishes only the adaptors attached to the object, not its own slots or
        // signals.
        services.registerObject(QStringLiteral("/org/freedesktop/login1"), &login1, QDBusConnection::ExportAdaptors);
        if (withScreenSaver) {
            services.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
            services.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                    QDBusConnection::ExportAdaptors);
        }
    }
    // The connection names are fixed, and Qt hands back an existing connection for a name it still
    // knows. Without this, the next InhibitBus in the process would get the old bus.
    ~InhibitBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-services"));
        QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-client"));
    }
    bool isUp() const { return !bus.address().isEmpty() && client.isConnected(); }

    // Declared first, so it is destroyed last, after the connections and fakes that use it.
    test::PrivateBus bus;
    // QDBusConnection has no default constructor; these unconnected placeholders are replaced in
    // the constructor body.
    QDBusConnection services{QString()};
    QDBusConnection client{QString()};
    test::FakeLogin1 login1;
    test::FakeScreenSaver screenSaver;
};

// The services answer on this thread: run the blocking client call on another.
template <typename F>
auto offThread(F&& work)
{
    // The optional serves as storage and as the sign that work is done. The work must return a
    // value, since an optional of void does not compile.
    std::optional<std::invoke_result_t<F>> result;
    std::thread worker([&] { result.emplace(work()); });
    test::waitUntil([&] { return result.has_value(); }, 10000);
    // Joined before the result is moved out, so the worker has finished with the optional by then.
    worker.join();
    return std::move(*result);
}

TEST(LogindPowerAssertions, HoldsSleepWithAFileDescriptorAndTheDisplayWithACookie)
{
    InhibitBus services(true);
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient dbus(services.client);
    // The second argument is the folder process names are read from; a missing one keeps the
    // machine's real processes out of the test.
    LogindPowerAssertions assertions(dbus, QStringLiteral("/nonexistent"));

    // The leading true asks for the display to stay on as well as the system.
    PowerAssertionResult display =
        offThread([&] { return assertions.create({true, QStringLiteral("Quorvel Keep Awake (Display + System)")}); });
    ASSERT_TRUE(display.assertion) << display.failure.toStdString();
    // The recorded fields follow logind's Inhibit arguments: what is held, who holds it, why, and
    // the mode.
    EXPECT_EQ(services.login1.inhibitCalls,
              QStringList{"sleep:idle|Quorvel|Quorvel Keep Awake (Display + System)|block"});
    EXPECT_EQ(services.screenSaver.calls, QStringList{"Inhibit Quorvel|Quorvel Keep Awake (Display + System)"});
    // Holds are numbered in the order they were taken: 0 is the display hold, 1 the system-only
    // hold made next.
    EXPECT_FALSE(services.login1.released(0));

    PowerAssertionResult system =
        offThread([&] { return assertions.create({false, QStringLiteral("Quorvel Keep Awake (System Only)")}); });
    ASSERT_TRUE(system.assertion);
    EXPECT_EQ(services.screenSaver.calls.size(), 1) << "system only leaves the screen saver alone";

    // Dropping this hold also calls the screen saver, which answers on this thread, so the reset
    // runs on the worker. The returned true only gives offThread a value to carry.
    offThread([&] {
        display.assertion.reset();
        return true;
    });
    EXPECT_TRUE(test::waitUntil([&] { return services.login1.released(0); }));
    EXPECT_TRUE(test::waitUntil([&] { return services.screenSaver.calls.size() == 2; }));
    // The release must name the cookie that the fake's Inhibit gave out, 77.
    EXPECT_EQ(services.screenSaver.calls.last(), "UnInhibit 77");
    // The two holds are independent: ending the first leaves the second's descriptor open.
    EXPECT_FALSE(services.login1.released(1));
    // No screen saver call belongs to this hold, so it can be dropped on this thread.
    system.assertion.reset();
    EXPECT_TRUE(test::waitUntil([&] { return services.login1.released(1); }));
}

TEST(LogindPowerAssertions, FailsWithAReasonWhenAServiceRefuses)
{
    {
        // The inner scope destroys this bus before the second one below reuses its connection
        // names.
        InhibitBus services(true);
        if (!services.isUp())
            GTEST_SKIP() << "dbus-daemon is not available";
        LinuxDBusClient dbus(services.client);
        LogindPowerAssertions assertions(dbus, QStringLiteral("/nonexistent"));
        services.login1.refuseInhibit = true;
        const PowerAssertionResult refused = offThread([&] { return assertions.create({false, QStringLiteral("x")}); });
        EXPECT_FALSE(refused.assertion);
        EXPECT_EQ(refused.failure, "the login manager (logind) did not grant a hold");

        // The screen saver is there and refuses: no hold, and logind's is let go.
        services.login1.refuseInhibit = false;
        services.screenSaver.refuse = true;
        // Asking for the display needs both services, so logind's grant alone is not enough here.
        // A descriptor kept after this failure would block sleep with no assertion object left to
        // release it.
        const PowerAssertionResult noDisplay = offThread([&] { return assertions.create({true, QStringLiteral("x")}); });
        EXPECT_FALSE(noDisplay.assertion);
        EXPECT_EQ(noDisplay.failure, "the screen saver did not grant a hold");
        EXPECT_TRUE(test::waitUntil([&] { return services.login1.released(0); }));
    }
    // A desktop without a screen saver service still gets the system hold.
    InhibitBus services(false);
    LinuxDBusClient dbus(services.client);
    LogindPowerAssertions assertions(dbus, QStringLiteral("/nonexistent"));
    // The display is requested although nobody owns the screen saver's name. An absent service is
    // tolerated, whereas one that is present and refuses fails the whole request, as above.
    const PowerAssertionResult result = offThread([&] { return assertions.create({true, QStringLiteral("x")}); });
    EXPECT_TRUE(result.assertion);
}

TEST(LogindPowerAssertions, NoLogindMeansNoHold)
{
    // No bus at all, as in a container without logind, then a bus without it.
    LinuxDBusClient nowhere(QDBusConnection(QStringLiteral("not-connected")));
    LogindPowerAssertions none(nowhere, QStringLiteral("/nonexistent"));
    // Called directly, without offThread, because no fake on this thread has to answer.
    EXPECT_FALSE(none.create({true, QStringLiteral("x")}).assertion);
    // An empty optional means the list could not be read, which differs from a list with no
    // entries.
    EXPECT_FALSE(none.inhibitors());

    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient empty(QDBusConnection::connectToBus(bus.address(), QStringLiteral("empty-bus-client")));
    LogindPowerAssertions assertions(empty, QStringLiteral("/nonexistent"));
    const PowerAssertionResult result = assertions.create({true, QStringLiteral("x")});
    EXPECT_FALSE(result.assertion);
    // Only the presence of a reason is checked here, not its wording.
    EXPECT_FALSE(result.failure.isEmpty());
    EXPECT_FALSE(assertions.inhibitors());
    // No InhibitBus owns this connection, so the test gives up its name itself.
    QDBusConnection::disconnectFromBus(QStringLiteral("empty-bus-client"));
}

TEST(LogindPowerAssertions, ListsInhibitorsWithTheirProcessNames)
{
    QTemporaryDir proc;
    // The kernel ends comm with a newline; the expected name below is plain "zoom", so the reader
    // has to strip it.
    test::writeFile(proc.filePath(QStringLiteral("42/comm")), "zoom\n");
    InhibitBus services(false);
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Each entry holds what, who, why, mode, user id and process id. The second uses delay mode
    // and must be listed too.
    services.login1.inhibitors = {{QStringLiteral("sleep:idle"), QStringLiteral("zoom"), QStringLiteral("In a meeting"),
                                   QStringLiteral("block"), 1000, 42},
                                  {QStringLiteral("sleep"), QStringLiteral("x"), QStringLiteral("y"),
                                   QStringLiteral("delay"), 0, 7}};
    LinuxDBusClient dbus(services.client);
    LogindPowerAssertions assertions(dbus, proc.path());
    const auto listed = offThread([&] { return assertions.inhibitors(); });
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    EXPECT_EQ(listed->at(0), (SleepInhibitor{"sleep:idle", "zoom", "In a meeting", "block", 1000, 42, "zoom"}));
    // Process 7 has no folder under the temporary root: its name stays empty and the entry is
    // still listed.
    EXPECT_EQ(listed->at(1).processName, QString());
}

// The list as systemd's own tool prints it from our fake logind: the fake
// speaks the real reply format, so what the program reads is what logind sends.
TEST(LogindPowerAssertions, TheFakeListAgreesWithSystemdInhibit)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("systemd-inhibit"));
    if (tool.isEmpty())
        GTEST_SKIP() << "systemd-inhibit is not installed";
    InhibitBus services(false);
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    services.login1.inhibitors = {{QStringLiteral("sleep:idle"), QStringLiteral("Video Player"),
                               QStringLiteral("Playing a film"), QStringLiteral("block"), 1000, 4242},
                              {QStringLiteral("shutdown"), QStringLiteral("apt"), QStringLiteral("Upgrading"),
                               QStringLiteral("delay"), 0, 77}};

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool talks to the system bus, so this variable points it at the private bus instead of
    // the machine's logind.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), services.bus.address());
    environment.insert(QStringLiteral("SYSTEMD_COLORS"), QStringLiteral("0"));
    environment.insert(QStringLiteral("SYSTEMD_PAGER"), QString());
    process.setProcessEnvironment(environment);
    // Without the legend there is no header or summary line, so the output holds only entries.
    process.start(tool, {QStringLiteral("--list"), QStringLiteral("--no-pager"), QStringLiteral("--no-legend")});
    // The tool's request is answered on this thread. QProcess::waitForFinished would block it and
    // leave the tool without a reply, so the state is polled instead.
    ASSERT_TRUE(test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    LinuxDBusClient dbus(services.client);
    LogindPowerAssertions assertions(dbus, QStringLiteral("/nonexistent"));
    const auto listed = offThread([&] { return assertions.inhibitors(); });
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    // Each entry's fields appear on one line of the tool's table, in its order.
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const SleepInhibitor& inhibitor : *listed) {
        // Who and why may contain spaces, as in "Video Player", so they are searched for in the
        // whole line and not among the split fields.
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& l) {
            return l.contains(inhibitor.who) && l.contains(inhibitor.why);
        });
        ASSERT_NE(line, lines.cend()) << output.toStdString();
        const QStringList fields = line->simplified().split(QLatin1Char(' '));
        // These values are single words and are compared as whole fields. A substring search would
        // find user id 0 inside a number such as 1000.
        for (const QString& value : {inhibitor.mode, QString::number(inhibitor.pid), QString::number(inhibitor.uid),
                                     inhibitor.what})
            EXPECT_TRUE(fields.contains(value)) << value.toStdString() << " in " << line->toStdString();
    }
}

} // namespace
} // namespace quorvel
