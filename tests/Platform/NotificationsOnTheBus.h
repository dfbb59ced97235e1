#pragma once

#include "tests/Platform/FakeNotificationServer.h"
#include "tests/support/ThreadedServices.h"

#include <QMetaObject>

namespace quorvel::test {

// The stand-in notification server on a private bus of its own, answering on
// a thread of its own, for a program started with that bus as its session
// bus; what it was asked to show is read, and its signals are sent, on that
// thread, so a call under way is never seen half-done.
class NotificationsOnTheBus {
public:
    NotificationsOnTheBus()
    {
        if (!services.isUp())
            return;
        m_server = services.add(QStringLiteral("/org/freedesktop/Notifications"), new FakeNotificationServer);
        services.own(QStringLiteral("org.freedesktop.Notifications"));
    }

    bool isUp() const { return m_server != nullptr; }
    QString address() const { return services.bus.address(); }

    QList<FakeNotificationServer::Shown> shown() const
    {
        QList<FakeNotificationServer::Shown> out;
        QMetaObject::invokeMethod(m_server, [&out, this] { out = m_server->shown; }, Qt::BlockingQueuedConnection);
        return out;
    }
    // The user picks `action` on the notification `id`.
    void invoke(uint id, const QString& action)
    {
        QMetaObject::invokeMethod(m_server, [id, action, this] { emit m_server->ActionInvoked(id, action); },
                                  Qt::BlockingQueuedConnection);
    }

    ThreadedServices services;

private:
    FakeNotificationServer* m_server = nullptr;
};

} // namespace quorvel::test
