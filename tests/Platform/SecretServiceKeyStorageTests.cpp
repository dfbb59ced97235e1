#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"

#include "tests/Platform/FakeSecretService.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QtConcurrent>

// GIO's headers use a field named like Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace quorvel {
namespace {

// The threads of this process by name (/proc/self/task/*/comm).
QStringList threadNames()
{
    QStringList names;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    return names;
}

// With no keyring on the bus nothing starts the key library: no thread of
// its own (nor the desktop D-Bus layer's) is left running in a program that
// only looked for its key. Kept first: the thread, once started, stays.
TEST(SecretServiceKeyStorageWithoutKeyring, LooksWithoutStartingTheKeyLibrary)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    test::ScopedEnv sessionBus("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    SecretServiceKeyStorage storage(
        SecretServiceKeyStorage::Item{QStringLiteral("Quorvel test"), QStringLiteral("entry"), 1, 64}, 60000);
    EXPECT_EQ(storage.read().status, CloudKeyStorage::Status::noBackend);
    EXPECT_FALSE(storage.write(QByteArrayLiteral("secret")));
    storage.erase();
    EXPECT_FALSE(threadNames().contains(QStringLiteral("quorvel-keychai")));
}

// The application reads one secret on the main thread and another on worker
// threads. Every call must come back with an answer of its own, also when the
// desktop has no Secret Service at all (a private bus where nothing owns it),
// and nothing may be left behind that fires once the main thread runs again.
TEST(SecretServiceKeyStorage, CallsFromTheMainThreadAndWorkersAtOnceEachGetTheirAnswer)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    // The test's bus goes before the process does: that must not end it.
    GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_NE(session, nullptr);
    g_dbus_connection_set_exit_on_close(session, FALSE);

    SecretServiceKeyStorage storage(
        SecretServiceKeyStorage::Item{QStringLiteral("Quorvel test"), QStringLiteral("entry"), 1, 64}, 60000);
    EXPECT_NE(storage.read().status, CloudKeyStorage::Status::found);

    for (int round = 0; round < 3; ++round) {
        QList<QFuture<CloudKeyStorage::Status>> reads;
        for (int i = 0; i < 6; ++i)
            reads << QtConcurrent::run([&storage] { return storage.read().status; });
        const bool written = storage.write(QByteArrayLiteral("secret"));
        EXPECT_FALSE(written) << "no Secret Service runs on this bus";
        for (QFuture<CloudKeyStorage::Status>& read : reads)
            EXPECT_NE(read.result(), CloudKeyStorage::Status::found);
        // Whatever was posted to the main thread meanwhile is delivered now.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    storage.erase();
    EXPECT_NE(storage.read().status, CloudKeyStorage::Status::found);
    g_object_unref(session);
}

// A keyring missing from the bus (nothing owns or can start the Secret
// Service, or what owns the name does not serve it) reads as "no backend", so
// callers turn to their file; a keyring that is there and refuses stays
// "unavailable", since it may hold the secret.
TEST(SecretServiceKeyStorage, AbsentKeyringsAreToldFromRefusingOnes)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    test::ScopedEnv sessionBus("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_NE(session, nullptr);
    g_dbus_connection_set_exit_on_close(session, FALSE);
    QDBusConnection owner = QDBusConnection::connectToBus(bus.address(), QStringLiteral("secret-service-owner"));
    ASSERT_TRUE(owner.isConnected());

    enum class Owner { nobody, notASecretService, refusingKeyring };
    struct Case {
        const char* name;
        Owner owner;
        CloudKeyStorage::Status expected;
    };
    const Case cases[] = {
        {"nothing owns the Secret Service name", Owner::nobody, CloudKeyStorage::Status::noBackend},
        {"the name's owner does not serve it", Owner::notASecretService, CloudKeyStorage::Status::noBackend},
        {"a keyring that is there refuses", Owner::refusingKeyring, CloudKeyStorage::Status::unavailable},
    };
    const QString name = QStringLiteral("org.freedesktop.secrets");
    const QString path = QStringLiteral("/org/freedesktop/secrets");
    for (const Case& c : cases) {
        test::FakeSecretService service;
        if (c.owner != Owner::nobody) {
            ASSERT_TRUE(owner.registerService(name)) << c.name;
        }
        if (c.owner == Owner::refusingKeyring) {
            ASSERT_TRUE(owner.registerObject(path, &service, QDBusConnection::ExportAdaptors)) << c.name;
        }

        SecretServiceKeyStorage storage(
            SecretServiceKeyStorage::Item{QStringLiteral("Quorvel test"), QStringLiteral("entry"), 1, 64}, 60000);
        // Off this thread: the stand-in answers from this one.
        QFuture<CloudKeyStorage::ReadResult> read = QtConcurrent::run([&storage] { return storage.read(); });
        ASSERT_TRUE(test::waitUntil([&] { return read.isFinished(); }, 60000)) << c.name;
        EXPECT_EQ(read.result().status, c.expected) << c.name;
        EXPECT_TRUE(read.result().key.isEmpty()) << c.name;

        owner.unregisterObject(path);
        owner.unregisterService(name);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("secret-service-owner"));
    g_object_unref(session);
}

} // namespace
} // namespace quorvel
