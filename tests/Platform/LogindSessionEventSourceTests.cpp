/*
 * Checks which session events the source reports when a fake logind on a private bus sends sleep,
 * lock and property signals. Starting the source looks up the session and its lock state
 * asynchronously, so the tests wait for the path or a first event before going on. The bus also
 * carries a connection that does not own logind's name, to show that the sender matters and not
 * just the signal's path and interface. Signals from one connection arrive in the order sent,
 * which lets the tests compare whole event lists.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindSessionEventSource.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Shared with the fake, so the path it reports, the path the session is registered at and the path
// of the signals cannot drift apart.
const QString& lockSessionPath = test::FakeLogin1::sessionPath;

void sendSessionSignal(QDBusConnection& connection, const QString& path, const QString& interface,
                       const QString& name, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    // The receiver sees the given connection as the sender. send() only queues the message, so
    // callers must wait for its effect.
    connection.send(message);
}

struct SessionBus {
    SessionBus()
    {
        if (bus.address().isEmpty())
            return;
        logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-logind-session"));
        stranger = QDBusConnection::connectToBus(bus.address(), QStringLiteral("stranger-session"));
        client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-session-client"));
        // Only this connection owns the login1 name; the stranger can send identical signals but
        // not under that name.
        logind.registerService(QStringLiteral("org.freedesktop.login1"));
        logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAdaptors);
        logind.registerObject(lockSessionPath, &session, QDBusConnection::ExportAdaptors);
    }
    ~SessionBus()
    {
        // Frees the fixed names so that the next test connects to its own bus.
        for (const char* name : {"fake-logind-session", "stranger-session", "quorvel-session-client"})
            QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
    }
    void lockedHint(bool locked)
    {
        // The property changes before the signal goes out, so a client that reads it back gets the
        // announced value.
        session.locked = locked;
        // The standard arguments are the interface, the changed values, and the names of
        // properties invalidated without a value, none here.
        sendSessionSignal(logind, lockSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                          QStringLiteral("PropertiesChanged"),
                          {QStringLiteral("org.freedesktop.login1.Session"),
                           QVariantMap{{QStringLiteral("LockedHint"), locked}}, QStringList{}});
    }

    test::PrivateBus bus;
    QDBusConnection logind{QString()};
    QDBusConnection stranger{QString()};
    QDBusConnection client{QString()};
    test::FakeLogin1 manager;
    test::FakeLoginSession session;
};

TEST(LogindSessionEventSource, ReportsSleepWakeAndEachLockStateOnceFromLogindOnly)
{
    SessionBus bus;
    if (bus.bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QList<SessionEvent> events;
    LogindSessionEventSource source(bus.client, 4242);
    source.start([&](SessionEvent event) { events.append(event); });
    ASSERT_TRUE(test::waitUntil([&] { return source.sessionPath() == lockSessionPath; }));

    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    const QString session = QStringLiteral("org.freedesktop.login1.Session");
    sendSessionSignal(bus.stranger, QStringLiteral("/org/freedesktop/login1"), manager,
                      QStringLiteral("PrepareForSleep"), {true});
    // If this were accepted, a locked event would join the list, which must hold a single
    // willSleep.
    sendSessionSignal(bus.stranger, lockSessionPath, session, QStringLiteral("Lock"));
    // logind sends true just before sleep and false after waking.
    sendSessionSignal(bus.logind, QStringLiteral("/org/freedesktop/login1"), manager,
                      QStringLiteral("PrepareForSleep"), {true});
    ASSERT_TRUE(test::waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, QList<SessionEvent>{SessionEvent::willSleep}) << "a stranger's signals are ignored";

    sendSessionSignal(bus.logind, QStringLiteral("/org/freedesktop/login1"), manager,
                      QStringLiteral("PrepareForSleep"), {false});
    sendSessionSignal(bus.logind, lockSessionPath, session, QStringLiteral("Lock"));
    bus.lockedHint(true); // the locker confirms: already known
    bus.lockedHint(false);
    sendSessionSignal(bus.logind, lockSessionPath, session, QStringLiteral("Unlock"));
    // Five signals since the sleep add three events: false gives didWake, Lock gives locked, the
    // hint true adds nothing, the hint false gives unlocked, and Unlock adds nothing. With
    // willSleep that makes four.
    ASSERT_TRUE(test::waitUntil([&] { return events.size() >= 4; }));
    // One more round trip so a duplicate would have arrived.
    bus.lockedHint(true);
    ASSERT_TRUE(test::waitUntil([&] { return events.size() >= 5; }));
    EXPECT_EQ(events, (QList<SessionEvent>{SessionEvent::willSleep, SessionEvent::didWake, SessionEvent::locked,
                                           SessionEvent::unlocked, SessionEvent::locked}));
    EXPECT_TRUE(source.isLocked());

    // A second listener on the same connection sees the signals sent after
    // stop(); once it has the last one, the stopped source has had its chance.
    source.stop();
    QList<SessionEvent> witnessed;
    LogindSessionEventSource witness(bus.client, 4242);
    witness.start([&](SessionEvent event) { witnessed.append(event); });
    // No new lock signal is sent for the witness. The fake's property is still true from the last
    // lockedHint call, so isLocked() shows that the initial read is done.
    ASSERT_TRUE(test::waitUntil([&] { return witness.sessionPath() == lockSessionPath && witness.isLocked(); }));
    sendSessionSignal(bus.logind, lockSessionPath, session, QStringLiteral("Unlock"));
    sendSessionSignal(bus.logind, QStringLiteral("/org/freedesktop/login1"), manager,
                      QStringLiteral("PrepareForSleep"), {true});
    // willSleep was sent last, so the Unlock before it has been delivered by now as well.
    ASSERT_TRUE(test::waitUntil([&] { return witnessed.contains(SessionEvent::willSleep); }));
    EXPECT_EQ(events.size(), 5) << "nothing after stop";
}

TEST(LogindSessionEventSource, ReadsTheLockStateAtStartAndFollowsTheGraphicalSessionFromOutside)
{
    SessionBus bus;
    if (bus.bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Set before the source starts and never signalled, so the locked event can only come from the
    // initial read.
    bus.session.locked = true;
    // Makes the fake treat the caller as outside any session, so the lookup by process id does not
    // settle the matter.
    bus.manager.callerInSession = false;
    QList<SessionEvent> events;
    LogindSessionEventSource source(bus.client, 4242);
    source.start([&](SessionEvent event) { events.append(event); });
    ASSERT_TRUE(test::waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, QList<SessionEvent>{SessionEvent::locked});
    // The order counts: the process's own session is tried first, and "auto" is the fallback.
    EXPECT_EQ(bus.manager.sessionLookups, (QStringList{"pid", "auto"}));
}

TEST(LogindSessionEventSource, WithoutABusNothingHappens)
{
    LogindSessionEventSource source(QDBusConnection(QStringLiteral("not-connected")), 1);
    bool called = false;
    source.start([&](SessionEvent) { called = true; });
    EXPECT_FALSE(source.isLocked());
    // Stopping must also work when start() found no bus to listen on.
    source.stop();
    EXPECT_FALSE(called);
}

} // namespace
} // namespace quorvel

#include "LogindSessionEventSourceTests.moc"
