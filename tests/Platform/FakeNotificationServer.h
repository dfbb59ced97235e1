#pragma once

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quorvel::test {

// The desktop's notification server, served through the adaptor generated
// from the description the program's proxy comes from (register it with
// ExportAdaptors at /org/freedesktop/Notifications). It answers on the
// thread it lives on.
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakeNotificationServer();

    struct Shown {
        QString application;
        uint replaces = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
        uint id = 0;
    };
    QList<Shown> shown;
    QList<uint> closed;
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("body-markup")};
    // False: Notify calls are held unanswered, as by a stuck server.
    bool answers = true;
    int held = 0;
    uint lastId = 40;
    // Whether it holds banners back on request (Plasma's does); the cookies
    // it handed out and those given back.
    bool inhibits = false;
    QList<uint> inhibitions;
    QList<uint> uninhibited;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString& application, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);
    void CloseNotification(uint id);
    uint Inhibit(const QString& desktopEntry, const QString& reason, const QVariantMap& hints);
    void UnInhibit(uint cookie);

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);
};

} // namespace quorvel::test
