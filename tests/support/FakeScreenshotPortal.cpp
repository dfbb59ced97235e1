/*
 * Answers a screenshot or colour pick in two steps: the call returns a request path, then a later
 * turn of the event loop registers a request object there and emits its Response. Both methods
 * hand answer() a callable that builds the results, so code is read when the signal goes out, not
 * when the call comes in. The path needs the calling D-Bus message, so a direct C++ call will not
 * do.
 */
#include "tests/support/FakeScreenshotPortal.h"

#include "dbus/PortalRequestAdaptor.h"
#include "dbus/PortalScreenshotAdaptor.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>
#include <QUrl>

namespace quorvel::test {

FakePortalRequest::FakePortalRequest()
{
    new PortalRequestAdaptor(this);
}

FakeScreenshotPortal::FakeScreenshotPortal(QDBusConnection bus, QString picture)
    : m_bus(std::move(bus))
    , m_picture(std::move(picture))
{
    new PortalScreenshotAdaptor(this);
}

QDBusObjectPath FakeScreenshotPortal::PickColor(const QString&, const QVariantMap& options)
{
    return answer(options, [this] {
        QVariantMap results;
        if (code == 0) {
            // Goes out as one structure of three doubles, (ddd) in D-Bus terms, rather than three
            // separate values.
            QDBusArgument color;
            color.beginStructure();
            color << 0.2 << 0.4 << 1.5; // out of range: clamped
            color.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(color));
        }
        return results;
    });
}

QDBusObjectPath FakeScreenshotPortal::Screenshot(const QString&, const QVariantMap& options)
{
    return answer(options, [this] {
        QVariantMap results;
        if (code == 0)
            results.insert(QStringLiteral("uri"), QUrl::fromLocalFile(m_picture).toString());
        return results;
    });
}

QDBusObjectPath FakeScreenshotPortal::answer(const QVariantMap& options, std::function<QVariantMap()> results)
{
    lastOptions = options;
    // Sender :1.7 with token abc gives a path ending in 1_7/abc.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
        + options.value(QStringLiteral("handle_token")).toString();
    QTimer::singleShot(0, this, [this, path, results] {
        // The signal leaves from the connection's own thread, so the request
        // stays served (until the portal goes) rather than going at once.
        auto* request = new FakePortalRequest;
        request->setParent(this);
        m_bus.registerObject(path, request, QDBusConnection::ExportAdaptors);
        emit request->Response(code, results());
    });
    return QDBusObjectPath(path);
}

} // namespace quorvel::test
