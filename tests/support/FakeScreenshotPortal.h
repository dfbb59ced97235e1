#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace quorvel::test {

// A desktop portal request: emitting Response answers on its path.
class FakePortalRequest : public QObject {
    Q_OBJECT
public:
    FakePortalRequest();

Q_SIGNALS:
    void Response(uint response, const QVariantMap& results);
};

// The desktop portal's screenshot interface, served through the adaptor
// generated from the description the program's proxy is generated from
// (register it with ExportAdaptors at /org/freedesktop/portal/desktop on
// `bus`). Each call is answered with `code` on the request object the caller
// listens on, once the call has returned: a picture at `picture`, or a
// colour out of range.
class FakeScreenshotPortal : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakeScreenshotPortal(QDBusConnection bus, QString picture);

    uint code = 0;
    QVariantMap lastOptions;

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options);
    QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options);

private:
    QDBusObjectPath answer(const QVariantMap& options, std::function<QVariantMap()> results);

    QDBusConnection m_bus;
    QString m_picture;
};

} // namespace quorvel::test
