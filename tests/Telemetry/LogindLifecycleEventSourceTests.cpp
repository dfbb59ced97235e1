/*
 * Runs LogindLifecycleEventSource against a fake logind on a private D-Bus bus and checks the
 * lifecycle events and sleep inhibitors that result. Signals are sent from one connection,
 * received by the source on another, and arrive asynchronously, so the tests wait for a condition
 * before comparing. The inhibitor must be held before a sleep signal is sent, since handing it
 * over and releasing it is what the checks follow. The last test adds an observer and a real
 * engine behind the source. Without a bus daemon the tests skip.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindLifecycleEventSource.h"
#include "QuorvelKit/Telemetry/LifecycleObserver.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "tests/Telemetry/EngineTestSupport.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeLogin1;
const QString& sessionPath = FakeLogin1::sessionPath;

// Broadcasts a signal from the given connection. The bus stamps the message with that connection's
// unique name, so the choice of connection decides who the source sees as sender.
void sendSignal(QDBusConnection& connection, const QString& path, const QString& interface, const QString& name,
                const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    connection.send(message);
}

TEST(LogindLifecycleEventSource, TurnsSessionSignalsIntoEventsAndHoldsSleepUntilReleased)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Qt looks connections up by these names and returns an existing one for a name already in
    // use. The names therefore differ between tests and are disconnected at the end.
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-logind"));
    QDBusConnection saver = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-saver"));
    QDBusConnection stranger = QDBusConnection::connectToBus(bus.address(), QStringLiteral("stranger"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-client"));
    FakeLogin1 login1;
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &login1, QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(saver.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    QList<LifecycleEvent> events;
    // Lives outside the handler, so the inhibitor handed over with the sleep stays open until the
    // reset below.
    LifecycleEventSource::SleepHold hold;
    {
        LogindLifecycleEventSource source(client, client, 4242);
        source.start([&](LifecycleEvent event, LifecycleEventSource::SleepHold h) {
            events.append(event);
            // An event that brings no hold must not overwrite one still kept.
            if (h)
                hold = std::move(h);
        });
        // The inhibitor comes with logind's reply, which start does not promise to have on return;
        // a sleep signal sent too early would have none to hand over.
        ASSERT_TRUE(test::waitUntil([&] { return source.holdsSleepInhibitor(); }));
        // The delay mode lets logind postpone the sleep for a limited time, where block would
        // forbid it.
        EXPECT_EQ(login1.inhibitCalls, QStringList{"sleep|Quorvel|Saving usage figures before sleep|delay"});

        const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
        // Anyone but logind's own name is ignored.
        sendSignal(stranger, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"),
                   {true});
        sendSignal(logind, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"),
                   {true});
        ASSERT_TRUE(test::waitUntil([&] { return !events.isEmpty(); }));
        // One entry although two signals were sent: the stranger's copy must leave no event,
        // neither here nor in the full list compared later.
        EXPECT_EQ(events, QList<LifecycleEvent>{LifecycleEvent::systemWillSleep});
        ASSERT_TRUE(hold) << "the inhibitor is handed over with the sleep";
        // Index 0 is the inhibitor taken at start, index 1 the one taken after waking.
        EXPECT_FALSE(login1.released(0));
        hold.reset();
        EXPECT_TRUE(test::waitUntil([&] { return login1.released(0); })) << "dropping the hold lets sleep proceed";

        // Waking takes a new inhibitor.
        sendSignal(logind, QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"),
                   {false});
        // The wake event and the new inhibitor come separately, so both are awaited before
        // counting the calls.
        ASSERT_TRUE(test::waitUntil([&] { return events.size() == 2 && source.holdsSleepInhibitor(); }));
        EXPECT_EQ(login1.inhibitCalls.size(), 2);

        // Screen saver and session properties.
        sendSignal(saver, QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                   QStringLiteral("ActiveChanged"), {true});
        const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
        const QString session = QStringLiteral("org.freedesktop.login1.Session");
        // Active false becomes sessionDidResignActive and, in the next signal, LockedHint false
        // becomes screensDidWake.
        sendSignal(logind, sessionPath, properties, QStringLiteral("PropertiesChanged"),
                   {session, QVariantMap{{QStringLiteral("Active"), false}}, QStringList{}});
        sendSignal(logind, sessionPath, properties, QStringLiteral("PropertiesChanged"),
                   {session, QVariantMap{{QStringLiteral("LockedHint"), false}}, QStringList{}});
        // The first argument names the interface whose properties changed. This one is not the
        // session's, so its Active true must not add a sessionDidBecomeActive.
        sendSignal(logind, sessionPath, properties, QStringLiteral("PropertiesChanged"),
                   {QStringLiteral("org.freedesktop.login1.Other"), QVariantMap{{QStringLiteral("Active"), true}},
                    QStringList{}});
        ASSERT_TRUE(test::waitUntil([&] { return events.size() >= 5; }));
        // Five events are enough to end the wait; draining afterwards gives an unwanted sixth the
        // chance to arrive before the lists are compared.
        test::drainMainThread();
        EXPECT_EQ(events, (QList<LifecycleEvent>{LifecycleEvent::systemWillSleep, LifecycleEvent::systemDidWake,
                                                 LifecycleEvent::screensDidSleep,
                                                 LifecycleEvent::sessionDidResignActive,
                                                 LifecycleEvent::screensDidWake}));
    }
    // Destroying the source releases the inhibitor it held.
    EXPECT_TRUE(test::waitUntil([&] { return login1.released(1); }));
    // Done after the block, so the source is gone before its client connection is dropped.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-saver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
    QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-client"));
}

// A program the user's service manager started belongs to no session: it
// follows the user's graphical session instead.
TEST(LogindLifecycleEventSource, OutsideASessionFollowsTheUsersGraphicalSession)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-logind-2"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-client-2"));
    FakeLogin1 login1;
    // Makes the fake treat the caller as outside a session, which should lead to a second lookup.
    login1.callerInSession = false;
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &login1, QDBusConnection::ExportAdaptors));
    {
        QList<LifecycleEvent> events;
        LogindLifecycleEventSource source(client, client, 4242);
        source.start([&](LifecycleEvent event, LifecycleEventSource::SleepHold) { events.append(event); });
        ASSERT_TRUE(test::waitUntil([&] { return login1.sessionLookups.size() == 2; }));
        // The lookup by process comes first and finds no session, then logind's special name auto
        // is asked for.
        EXPECT_EQ(login1.sessionLookups, (QStringList{"pid", "auto"}));
        // The source listens once logind's answer is in: until then the signal goes unheard.
        const auto lock = [&] {
            sendSignal(logind, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("PropertiesChanged"),
                       {QStringLiteral("org.freedesktop.login1.Session"),
                        QVariantMap{{QStringLiteral("LockedHint"), true}}, QStringList{}});
        };
        // The lock signal is sent again on each poll, since a single one sent before the source
        // listens would be lost.
        ASSERT_TRUE(test::waitUntil([&] {
            lock();
            return !events.isEmpty();
        }));
        // Repeated sending may have produced several events, so just the first is compared.
        events = events.first(1);
        EXPECT_EQ(events, QList<LifecycleEvent>{LifecycleEvent::screensDidSleep});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind-2"));
    QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-client-2"));
}

// The way the application wires them: logind's sleep and wake, sent over a
// bus, suspend the real engine and resume it at the cadence needed.
TEST(LogindLifecycleEventSource, SleepAndWakeOverTheBusChangeTheEnginesCadence)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("engine-logind"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("engine-client"));
    FakeLogin1 login1;
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &login1, QDBusConnection::ExportAdaptors));
    {
        auto machine = std::make_shared<test::FakeMachine>();
        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = std::make_shared<test::ManualClock>();
        TelemetryEngine engine(std::move(d));
        // Shared with the observer, but kept here as well so the test can ask whether the
        // inhibitor is held.
        auto source = std::make_shared<LogindLifecycleEventSource>(client, client, 4242);
        LifecycleObserver observer(engine, source);
        QObject context;
        auto subscription = engine.subscribe(&context, [](const TelemetrySnapshot&) {});
        observer.start();
        observer.setActiveCadence(Cadence::foreground);
        // released(0) below refers to this inhibitor, so it has to exist before the sleep is
        // announced.
        ASSERT_TRUE(test::waitUntil([&] { return source->holdsSleepInhibitor(); }));
        test::settle(engine);
        EXPECT_EQ(engine.currentCadence().result(), Cadence::foreground);
        EXPECT_TRUE(engine.isSampling().result());

        const QString path = QStringLiteral("/org/freedesktop/login1");
        const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
        sendSignal(logind, path, manager, QStringLiteral("PrepareForSleep"), {true});
        ASSERT_TRUE(test::waitUntil([&] { return observer.isSuspended(); }));
        // The sleep waits for the suspension's flush, then lets go of the inhibitor.
        EXPECT_TRUE(test::waitUntil([&] { return login1.released(0); }));
        // isSuspended is the observer's own state; the engine is asked after it has settled, as
        // its cadence change may still be under way.
        test::settle(engine);
        EXPECT_EQ(engine.currentCadence().result(), Cadence::suspended);
        EXPECT_FALSE(engine.isSampling().result());

        sendSignal(logind, path, manager, QStringLiteral("PrepareForSleep"), {false});
        ASSERT_TRUE(test::waitUntil([&] { return !observer.isSuspended(); }));
        test::settle(engine);
        EXPECT_EQ(engine.currentCadence().result(), Cadence::foreground);
        EXPECT_TRUE(engine.isSampling().result());
        observer.stop();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("engine-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("engine-client"));
}

} // namespace
} // namespace quorvel

