#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace quorvel::test {

// A desktop portal session, served through the adaptor generated from the
// description the program's proxy is generated from: Close is counted;
// emitting Closed tells the program the desktop ended it.
class FakePortalSession : public QObject {
    Q_OBJECT
public:
    FakePortalSession();

    int closes = 0;

public Q_SLOTS:
    void Close() { ++closes; }

Q_SIGNALS:
    void Closed(const QVariantMap& details);
};

// The screen sharing portal, served the same way (register it with
// ExportAdaptors at /org/freedesktop/portal/desktop on `bus`): each method
// answers on the caller's request object with the code the test scripted for
// it (0 when none), the session at `sessionPath`, one stream of node 42 on a
// 1280×800 monitor, and `nextToken` to restore the choice.
class FakeScreenCastPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(uint AvailableCursorModes MEMBER cursorModes)
public:
    static inline const QString sessionPath = QStringLiteral("/org/freedesktop/portal/desktop/session/test/s1");

    FakeScreenCastPortal(QDBusConnection bus, int remoteFd);

    uint cursorModes = 7;
    QMap<QString, uint> codes;
    QString nextToken = QStringLiteral("token-1");
    QStringList calls;
    QMap<QString, QVariantMap> options; // the last options of each method
    QStringList wrongSessions;          // methods called with another session

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap& options);
    QDBusObjectPath SelectSources(const QDBusObjectPath& session, const QVariantMap& options);
    QDBusObjectPath Start(const QDBusObjectPath& session, const QString& parentWindow, const QVariantMap& options);
    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath& session, const QVariantMap& options);

private:
    void checkSession(const QString& method, const QDBusObjectPath& session);
    QDBusObjectPath respond(const QString& method, const QVariantMap& options, QVariantMap results);

    QDBusConnection m_bus;
    int m_remoteFd;
};

} // namespace quorvel::test
