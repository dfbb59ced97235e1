#pragma once

#include "tests/support/PrivateBus.h"

#include <QDBusConnection>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QThread>

#include <atomic>

namespace quorvel::test {

// Stand-in services on a private bus that answer on a thread of their own,
// so blocking calls from the test's thread get their replies. add() hands an
// object over (it is deleted on that thread at the end) and serves its
// adaptors at a path; own() takes a bus name. Change an object's fields only
// while no call is under way. `client` is the program's connection.
class ThreadedServices {
public:
    ThreadedServices()
    {
        if (bus.address().isEmpty())
            return;
        static std::atomic<int> serial{0};
        const int n = ++serial;
        m_servicesName = QStringLiteral("threaded-services-%1").arg(n);
        m_clientName = QStringLiteral("threaded-services-client-%1").arg(n);
        services = QDBusConnection::connectToBus(bus.address(), m_servicesName);
        client = QDBusConnection::connectToBus(bus.address(), m_clientName);
        m_thread.start();
    }
    ~ThreadedServices()
    {
        for (const auto& [path, object] : m_objects) {
            services.unregisterObject(path);
            QMetaObject::invokeMethod(object, [object = object] { delete object; }, Qt::BlockingQueuedConnection);
        }
        m_thread.quit();
        m_thread.wait();
        if (!m_servicesName.isEmpty()) {
            QDBusConnection::disconnectFromBus(m_servicesName);
            QDBusConnection::disconnectFromBus(m_clientName);
        }
    }
    ThreadedServices(const ThreadedServices&) = delete;
    ThreadedServices& operator=(const ThreadedServices&) = delete;

    bool isUp() const { return client.isConnected(); }

    template <typename T>
    T* add(const QString& path, T* object)
    {
        object->moveToThread(&m_thread);
        m_objects.append({path, object});
        services.registerObject(path, object, QDBusConnection::ExportAdaptors);
        return object;
    }
    bool own(const QString& name) { return services.registerService(name); }

    PrivateBus bus;
    QDBusConnection services{QString()};
    QDBusConnection client{QString()};

private:
    QThread m_thread;
    QList<QPair<QString, QObject*>> m_objects;
    QString m_servicesName;
    QString m_clientName;
};

} // namespace quorvel::test
