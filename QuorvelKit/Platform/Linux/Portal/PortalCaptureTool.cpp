/*
 * Takes one screenshot at a time by an asynchronous portal call and saves the picture as PNG.
 * capture() subscribes to the request object, then sends the call; the call's own reply matters
 * only when it is an error, since the real answer arrives later in response(). Both ways end in
 * finish(), which hands the outcome to the stored callback. That callback, m_done, doubles as the
 * busy flag: it is set from capture() until finish().
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalCaptureTool.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "dbus/PortalRequestProxy.h"
#include "dbus/PortalScreenshotProxy.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusObjectPath>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace quorvel {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

QString unavailableText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This desktop offers no screenshot service."));
}

} // namespace

PortalCaptureTool::PortalCaptureTool(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

// Defined here because the header only forward-declares PortalRequestProxy, and the unique_ptr
// needs the complete type to delete it.
PortalCaptureTool::~PortalCaptureTool() = default;

void PortalCaptureTool::capture(CaptureMode mode, const QString& pngPath, std::function<void(CaptureOutcome)> done)
{
    // The refusal is posted to the event loop, so the caller's callback does not run inside
    // capture(). The capture under way keeps its own path and callback.
    if (m_done) {
        QTimer::singleShot(0, this, [done, text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A screenshot is already being taken."))] {
            done({CaptureOutcome::Kind::launchFailed, text});
        });
        return;
    }
    m_path = pngPath;
    m_done = std::move(done);
    // The portal answers on a request object whose path follows from our bus
    // name and a token of ours; listening before the call means no answer is missed.
    const QString token = QStringLiteral("quorvel") + QUuid::createUuid().toString(QUuid::Id128);
    // A bus name of ":1.42" becomes "1_42", giving ".../request/1_42/quorvel" plus 32 hex digits.
    // Object paths allow no dots, colons or dashes, hence also the Id128 form of the UUID.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_request = std::make_unique<PortalRequestProxy>(portalService, requestPath, m_bus);
    connect(m_request.get(), &PortalRequestProxy::Response, this, &PortalCaptureTool::response);

    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), mode != CaptureMode::fullScreen}};
    PortalScreenshotProxy portal(portalService, portalPath, m_bus);
    // Bounds only the method call, not the time the user spends in the dialog.
    portal.setTimeout(callTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(portal.Screenshot(QString(), options), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        // A successful reply just means that the request was accepted; m_done then stays set until
        // the Response signal.
        if (reply.isError() && m_done)
            finish({CaptureOutcome::Kind::launchFailed, unavailableText()});
    });
}

void PortalCaptureTool::response(uint code, const QVariantMap& results)
{
    // A further Response can still arrive before the finished request is deleted; it has no
    // callback left to serve.
    if (!m_done)
        return;
    if (code == 1) { // the user closed the dialog
        finish({CaptureOutcome::Kind::cancelled, {}});
        return;
    }
    if (code != 0) {
        finish({CaptureOutcome::Kind::launchFailed,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop refused to take the screenshot."))});
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    // An address that is no local file gives an empty name, which loads as a null picture and so
    // ends in the same message as a missing or damaged file.
    const QString source = uri.isLocalFile() ? uri.toLocalFile() : QString();
    const QImage picture(source);
    if (picture.isNull()) {
        finish({CaptureOutcome::Kind::launchFailed,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop's screenshot could not be read."))});
        return;
    }
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file and puts it at m_path only in commit(), so a failed
    // write leaves no half-finished picture there.
    const bool written = file.open(QIODevice::WriteOnly) && QImageWriter(&file, "png").write(picture) && file.commit();
    if (!written) {
        finish({CaptureOutcome::Kind::launchFailed,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The screenshot could not be saved."))});
        return;
    }
    finish({CaptureOutcome::Kind::written, {}});
}

void PortalCaptureTool::finish(CaptureOutcome outcome)
{
    // Called from the request's own signal: it goes once that has returned.
    if (m_request)
        m_request.release()->deleteLater();
    // The callback is taken out and the member emptied before the call, so that it may start the
    // next capture at once. The explicit null is needed because a moved-from std::function has no
    // specified content.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(outcome);
}

} // namespace quorvel
