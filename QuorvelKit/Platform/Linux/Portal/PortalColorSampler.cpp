/*
 * Lets the desktop's picker choose one colour at a time and reports it through a callback. pick()
 * subscribes to the portal's request object before it sends PickColor; an error reply ends the
 * pick early, otherwise response() reads the answer with colorOf(). Each path ends in finish(),
 * which clears the state and then calls back. A set m_done means that a pick is running.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalColorSampler.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "dbus/PortalRequestProxy.h"
#include "dbus/PortalScreenshotProxy.h"

#include <QDBusArgument>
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

QString unavailableText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This desktop offers no way to pick a colour from the screen."));
}

// Brings a colour component into the range from 0 to 1: 1.2 becomes 1 and -0.1 becomes 0. NaN and
// the infinities become 0; clamp() alone would let NaN through.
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

// PortalRequestProxy is complete only in this source file, and deleting it through the unique_ptr
// needs that.
PortalColorSampler::~PortalColorSampler() = default;

std::optional<QColor> PortalColorSampler::colorOf(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    // QtDBus leaves a structure inside a variant map undecoded, as a QDBusArgument; a value of
    // another kind is no colour.
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // The signature is compared before anything is extracted, so the three reads below are known
    // to meet three doubles.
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
    // The second caller gets its answer from the event loop, after pick() has returned, and the
    // running pick is not disturbed.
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
    // Drops the leading colon of the unique name and replaces its dots: ":1.7" gives the path
    // element "1_7".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_request = std::make_unique<PortalRequestProxy>(portalService, requestPath, m_bus);
    connect(m_request.get(), &PortalRequestProxy::Response, this, &PortalColorSampler::response);
    PortalScreenshotProxy portal(portalService, portalPath, m_bus);
    // Covers the call alone; the user may take longer over the picker.
    portal.setTimeout(callTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(portal.PickColor(QString(), {{QStringLiteral("handle_token"), token}}), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        // Only a failed call ends the pick here. After a good reply the colour is still to come,
        // through response().
        if (reply.isError() && m_done)
            finish({std::nullopt, unavailableText()});
    });
}

void PortalColorSampler::response(uint code, const QVariantMap& results)
{
    // Guards against another Response from a request that is finished but not yet deleted.
    if (!m_done)
        return;
    if (code == 1) { // the user closed the picker
        // Neither a colour nor a text stands for a cancelled pick.
        finish({});
        return;
    }
    // A refusal and a successful code without a readable colour share one message.
    const std::optional<QColor> color = code == 0 ? colorOf(results) : std::nullopt;
    if (!color) {
        finish({std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop did not pick a colour."))});
        return;
    }
    finish({color, std::nullopt});
}

void PortalColorSampler::finish(ColorPick pick)
{
    // Called from the request's own signal: it goes once that has returned.
    if (m_request)
        m_request.release()->deleteLater();
    auto done = std::move(m_done);
    // Emptied before the callback runs, which may therefore call pick() again without being told
    // that one is running.
    m_done = nullptr;
    if (done)
        done(std::move(pick));
}

} // namespace quorvel
