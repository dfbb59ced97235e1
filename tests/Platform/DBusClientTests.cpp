/*
 * Tests the D-Bus client against a real private bus and its fake against prepared data. The real
 * test exports a small object on a second thread and talks to it through a separate connection,
 * checking that values arrive in plain Qt types and that a missing object or an expired deadline
 * gives no value. The fake is filled with properties and method handlers first, then queried
 * through the same kinds of calls.
 */
#include "tests/support/FakeDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "tests/support/PrivateBus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

using namespace quorvel;
using quorvel::test::PrivateBus;

namespace {

// The object behind the "/probe" path. QtDBus finds its properties and slots through the
// meta-object, under the interface name given in the class info; the client must ask for that same
// name.
class TestService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvel.Test")
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QByteArray ssid READ ssid)
public:
    QString name() const { return QStringLiteral("probe"); }
    // The explicit length keeps the zero byte and the "x" after it: all 7 bytes are sent, where a
    // plain C string would end after 5.
    QByteArray ssid() const { return QByteArray("caf\xc3\xa9\x00x", 7); }

public Q_SLOTS:
    QVariantMap describe()
    {
        // The path is sent as a real D-Bus object path, not as text, so the client has something
        // to turn into a plain string.
        return {{QStringLiteral("path"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/a/b")))},
                {QStringLiteral("list"), QStringList{QStringLiteral("x"), QStringLiteral("y")}},
                {QStringLiteral("n"), 7}};
    }
    int slow()
    {
        // Far longer than the 50 ms the client allows, so the call cannot finish in time even on a
        // fast machine.
        QThread::msleep(400);
        return 1;
    }
};

} // namespace

TEST(LinuxDBusClient, ReadsPropertiesAndCallsWithPlainValuesAndDeadlines)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";

    // The service lives on its own thread so the client's blocking calls can be answered.
    QThread serverThread;
    serverThread.start();
    // Created without a parent, since Qt does not move an object with a parent to another thread.
    // The test therefore deletes it by hand at the end.
    auto* service = new TestService;
    service->moveToThread(&serverThread);
    // A connection name of its own makes this a separate connection from the client's, so requests
    // really travel over the bus.
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-test-server"));
    ASSERT_TRUE(server.isConnected());
    ASSERT_TRUE(server.registerService(QStringLiteral("org.quorvel.Test")));
    ASSERT_TRUE(server.registerObject(QStringLiteral("/probe"), service,
                                      QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSlots));

    LinuxDBusClient client(QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-test-client")));
    const QString svc = QStringLiteral("org.quorvel.Test");
    const QString iface = QStringLiteral("org.quorvel.Test");

    EXPECT_TRUE(client.isServiceRegistered(DBusBus::session, svc));
    EXPECT_FALSE(client.isServiceRegistered(DBusBus::session, QStringLiteral("org.quorvel.Missing")));
    EXPECT_EQ(client.property(DBusBus::session, svc, QStringLiteral("/probe"), iface, QStringLiteral("name")),
              QVariant(QStringLiteral("probe")));
    const auto ssid = client.property(DBusBus::session, svc, QStringLiteral("/probe"), iface, QStringLiteral("ssid"));
    ASSERT_TRUE(ssid);
    // Comparing all 7 bytes shows that neither the zero byte nor the non-ASCII bytes were lost
    // through a conversion to text.
    EXPECT_EQ(ssid->toByteArray(), QByteArray("caf\xc3\xa9\x00x", 7));
    const auto all = client.allProperties(DBusBus::session, svc, QStringLiteral("/probe"), iface);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->value(QStringLiteral("name")).toString(), QStringLiteral("probe"));

    const auto reply = client.call(DBusBus::session, svc, QStringLiteral("/probe"), iface, QStringLiteral("describe"));
    ASSERT_TRUE(reply);
    // A reply is a list of output arguments; describe() returns one value, so the map is the first
    // entry.
    const QVariantMap map = reply->first().toMap();
    EXPECT_EQ(map.value(QStringLiteral("path")).toString(), QStringLiteral("/a/b"));
    EXPECT_EQ(map.value(QStringLiteral("list")).toStringList(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(map.value(QStringLiteral("n")).toInt(), 7);

    // The service is there but nothing is registered under this path, so the bus answers with an
    // error and the client gives no value.
    EXPECT_FALSE(client.property(DBusBus::session, svc, QStringLiteral("/nothing"), iface, QStringLiteral("name")));
    // The method answers after 400 ms: a failed call is the 50 ms deadline at work.
    EXPECT_FALSE(client.call(DBusBus::session, svc, QStringLiteral("/probe"), iface, QStringLiteral("slow"), {}, 50));

    // The order matters here: the object leaves the bus and the connections close before its
    // thread is stopped. The slow() call abandoned above may still be sleeping, and wait() returns
    // only when it is done, so the delete cannot hit a running slot.
    server.unregisterObject(QStringLiteral("/probe"));
    QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-test-server"));
    QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-test-client"));
    serverThread.quit();
    serverThread.wait();
    delete service;
}

TEST(FakeDBusClient, ServesTreesAndMethodsAndAnswersAbsentOtherwise)
{
    FakeDBusClient fake;
    const QString nm = QStringLiteral("org.freedesktop.NetworkManager");
    fake.setProperties(DBusBus::system, nm, QStringLiteral("/org/freedesktop/NetworkManager/Devices/1"),
                       QStringLiteral("org.freedesktop.NetworkManager.Device"), {{QStringLiteral("DeviceType"), 2}});
    // The handler ignores its arguments and returns a list of output arguments whose only entry is
    // itself a string list, the same nesting a real reply has.
    fake.setMethod(DBusBus::system, nm, QStringLiteral("/org/freedesktop/NetworkManager"),
                   QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("GetDevices"),
                   [](const QVariantList&) { return QVariantList{QStringList{QStringLiteral("/org/freedesktop/NetworkManager/Devices/1")}}; });

    EXPECT_TRUE(fake.isServiceRegistered(DBusBus::system, nm));
    // The same name was set up on the system bus only, so the two buses must be kept apart.
    EXPECT_FALSE(fake.isServiceRegistered(DBusBus::session, nm));
    EXPECT_EQ(fake.property(DBusBus::system, nm, QStringLiteral("/org/freedesktop/NetworkManager/Devices/1"),
                            QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("DeviceType")),
              QVariant(2));
    // The object and interface are known but this property was not set, which must give no value
    // and not an empty one.
    EXPECT_FALSE(fake.property(DBusBus::system, nm, QStringLiteral("/org/freedesktop/NetworkManager/Devices/1"),
                               QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("State")));
    const auto tree = fake.managedObjects(DBusBus::system, nm, QStringLiteral("/"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->size(), 1); // objects with methods only are not listed
    EXPECT_TRUE(fake.call(DBusBus::system, nm, QStringLiteral("/org/freedesktop/NetworkManager"),
                          QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("GetDevices")));
    EXPECT_FALSE(fake.call(DBusBus::system, nm, QStringLiteral("/x"), QStringLiteral("y"), QStringLiteral("z")));
    // Both the answered call and the failed one are logged, which makes 2; the property and tree
    // queries above do not count as calls.
    EXPECT_EQ(fake.callLog().size(), 2);
    // Removing the service must undo the registration that setting properties and methods brought
    // about.
    fake.removeService(DBusBus::system, nm);
    EXPECT_FALSE(fake.isServiceRegistered(DBusBus::system, nm));
}

#include "DBusClientTests.moc"
