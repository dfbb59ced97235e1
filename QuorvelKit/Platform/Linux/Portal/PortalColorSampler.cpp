#include "QuorvelKit/Platform/Linux/Portal/PortalColorSampler.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

QString unavailableText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This desktop offers no way to pick a colour from the screen."));
}

double unit(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

} // namespace

PortalColorSampler::PortalColorSampler(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

std::optional<QColor> PortalColorSampler::colorOf(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return QColor::fromRgbF(float(unit(red)), float(unit(green)), float(unit(blue)));
}

void PortalColorSampler::pick(std::function<void(ColorPick)> done)
{
    if (m_done) {
        QTimer::singleShot(0, this, [done, text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A colour is already being picked."))] {
            done({std::nullopt, text});
        });
        return;
    }
    m_done = std::move(done);
    // The answer comes on a request object whose path follows from our bus
    // name and a token of ours; listening before the call means none is missed.
    const QString token = QStringLiteral("quorvel") + QUuid::createUuid().toString(QUuid::Id128);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    // QtDBus delivers bus signals to slots named by signature only.
    m_bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isError() && m_done)
            finish({std::nullopt, unavailableText()});
    });
}

void PortalColorSampler::response(uint code, const QVariantMap& results)
{
    if (!m_done)
        return;
    if (code == 1) { // the user closed the picker
        finish({});
        return;
    }
    const std::optional<QColor> color = code == 0 ? colorOf(results) : std::nullopt;
    if (!color) {
        finish({std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop did not pick a colour."))});
        return;
    }
    finish({color, std::nullopt});
}

void PortalColorSampler::finish(ColorPick pick)
{
    m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                     SLOT(response(uint, QVariantMap)));
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(std::move(pick));
}

} // namespace quorvel
