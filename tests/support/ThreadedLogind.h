#pragma once

#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateBus.h"

#include <QDBusConnection>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace quorvel::test {

// logind (its manager and the session at FakeLogin1::sessionPath, also
// reachable as logind's "auto" session) on a private bus, answering on a
// thread of its own so that blocking calls from the test's thread get their
// replies. Read or change the fakes' fields only while no call is under way.
class ThreadedLogind {
public:
    ThreadedLogind()
    {
        if (bus.address().isEmpty())
            return;
        static std::atomic<int> serial{0};
        const int n = ++serial;
        m_servicesName = QStringLiteral("threaded-logind-%1").arg(n);
        m_clientName = QStringLiteral("threaded-logind-client-%1").arg(n);
        services = QDBusConnection::connectToBus(bus.address(), m_servicesName);
        client = QDBusConnection::connectToBus(bus.address(), m_clientName);
        manager = new FakeLogin1;
        session = new FakeLoginSession;
        thread.start();
        manager->moveToThread(&thread);
        session->moveToThread(&thread);
        services.registerService(QStringLiteral("org.freedesktop.login1"));
        services.registerObject(QStringLiteral("/org/freedesktop/login1"), manager, QDBusConnection::ExportAdaptors);
        services.registerObject(FakeLogin1::sessionPath, session, QDBusConnection::ExportAdaptors);
        services.registerObject(QStringLiteral("/org/freedesktop/login1/session/auto"), session,
                                QDBusConnection::ExportAdaptors);
    }
    ~ThreadedLogind()
    {
        if (manager) {
            for (const QString& path : {QStringLiteral("/org/freedesktop/login1"), FakeLogin1::sessionPath,
                                        QStringLiteral("/org/freedesktop/login1/session/auto")})
                services.unregisterObject(path);
            QMetaObject::invokeMethod(
                manager, [this] { delete manager; delete session; }, Qt::BlockingQueuedConnection);
        }
        thread.quit();
        thread.wait();
        if (!m_servicesName.isEmpty()) {
            QDBusConnection::disconnectFromBus(m_servicesName);
            QDBusConnection::disconnectFromBus(m_clientName);
        }
    }
    ThreadedLogind(const ThreadedLogind&) = delete;
    ThreadedLogind& operator=(const ThreadedLogind&) = delete;

    bool isUp() const { return manager && client.isConnected(); }

    PrivateBus bus;
    QDBusConnection services{QString()};
    QDBusConnection client{QString()};
    QThread thread;
    FakeLogin1* manager = nullptr;
    FakeLoginSession* session = nullptr;

private:
    QString m_servicesName;
    QString m_clientName;
};

} // namespace quorvel::test
