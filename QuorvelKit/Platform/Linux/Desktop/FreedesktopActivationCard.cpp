/*
 * Shows one card at a time as a desktop notification and hands it to the fallback when the Notify
 * call fails. Both show() and dismiss() raise m_generation, so the answer to an older Notify can
 * tell that its card is no longer wanted. A current answer sets m_shownId, by which the signal
 * handlers recognise this card. The tap action waits in m_onTap until a click or the fallback
 * takes it, or the card goes away.
 */
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopActivationCard.h"

#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopUserNotifier.h"
#include "dbus/NotificationsProxy.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {
namespace {

// Symbol names of the cards to icon-theme names.
QString themeIconFor(const QString& systemImage)
{
    if (systemImage.startsWith(QStringLiteral("camera")))
        return QStringLiteral("camera-web");
    if (systemImage.startsWith(QStringLiteral("mic")))
        return QStringLiteral("audio-input-microphone");
    return QStringLiteral("dialog-warning");
}

} // namespace

FreedesktopActivationCard::FreedesktopActivationCard(QDBusConnection bus, ActivationCard& fallback, QObject* parent)
    : QObject(parent),
      m_server(std::make_unique<NotificationsProxy>(QString::fromLatin1(FreedesktopUserNotifier::serviceName),
                                                    QString::fromLatin1(FreedesktopUserNotifier::objectPath), bus)),
      m_fallback(fallback)
{
    m_server->setTimeout(callTimeoutMs);
    // The signals may concern other programs' notifications, so both handlers compare the id with
    // m_shownId.
    connect(m_server.get(), &NotificationsProxy::ActionInvoked, this, &FreedesktopActivationCard::onActionInvoked);
    connect(m_server.get(), &NotificationsProxy::NotificationClosed, this, &FreedesktopActivationCard::onClosed);
    auto* watcher = new QDBusPendingCallWatcher(m_server->GetCapabilities(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QStringList> reply = *call;
        if (!reply.isError())
            onCapabilities(reply.value());
    });
}

FreedesktopActivationCard::~FreedesktopActivationCard()
{
    if (m_shownId)
        close(*m_shownId);
}

void FreedesktopActivationCard::onCapabilities(const QStringList& capabilities)
{
    m_bodyMarkup = capabilities.contains(QStringLiteral("body-markup"));
}

void FreedesktopActivationCard::show(const QString& title, const QString& subtitle, const QString& systemImage,
                                     const QColor& tint, double durationSeconds, std::function<void()> onTap)
{
    if (m_fallbackShown) {
        m_fallback.dismiss();
        m_fallbackShown = false;
    }
    const quint64 generation = ++m_generation;
    // An id of 0 asks for a new notification, any other replaces that one in place. m_shownId then
    // stays empty until the answer, so a late click on the old card cannot run the new tap action.
    const uint replaces = m_shownId.value_or(0);
    m_shownId.reset();
    m_onTap = std::move(onTap);
    // Unknown markup support: escaping shows odd entities at worst, never foreign markup.
    const QString body = m_bodyMarkup.value_or(true) ? subtitle.toHtmlEscaped() : subtitle;
    // 0.2 seconds becomes 500 ms and 90 becomes 60000. NaN and infinity take 5000; NaN would pass
    // through the clamp into an undefined int conversion.
    const int expireMs = std::isfinite(durationSeconds) ? int(std::clamp(durationSeconds, 0.5, 60.0) * 1000) : 5000;
    QVariantMap hints;
    // Normal urgency: servers keep critical notifications until clicked, and the card goes by itself.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    hints.insert(QStringLiteral("category"), QStringLiteral("device"));
    auto* watcher = new QDBusPendingCallWatcher(
        m_server->Notify(QStringLiteral("Quorvel"), replaces, themeIconFor(systemImage), title, body,
                         {QStringLiteral("default"), QStringLiteral("Open")}, hints, expireMs),
        this);
    // The answer comes after show() has returned, so the texts are captured by value for the
    // fallback. The tap action stays in m_onTap, where dismiss() can drop it.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, title, subtitle, systemImage, tint, durationSeconds](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError()) {
            // No server took it: the card shows in our own window, unless it
            // was dismissed or replaced meanwhile.
            if (generation == m_generation) {
                m_fallbackShown = true;
                m_fallback.show(title, subtitle, systemImage, tint, durationSeconds, std::exchange(m_onTap, nullptr));
            }
            return;
        }
        // Two quick show() calls get generations 1 and 2: the answer to the first finds 2, and its
        // notification is closed here because its id was not known any earlier.
        if (generation != m_generation) {
            // Dismissed or replaced before the server answered.
            close(reply.value());
            return;
        }
        m_shownId = reply.value();
    });
}

void FreedesktopActivationCard::dismiss()
{
    // Raised even with nothing on screen, since a Notify may still be unanswered.
    ++m_generation;
    m_onTap = nullptr;
    if (m_fallbackShown) {
        m_fallback.dismiss();
        m_fallbackShown = false;
    }
    if (m_shownId)
        close(*m_shownId);
    m_shownId.reset();
}

void FreedesktopActivationCard::close(uint id)
{
    m_server->CloseNotification(id);
}

void FreedesktopActivationCard::onActionInvoked(uint id, const QString& action)
{
    if (!m_shownId || id != *m_shownId || action != QStringLiteral("default"))
        return;
    // The card's state is cleared before the tap runs, since the tap may call show() and the new
    // card must not be wiped afterwards.
    auto tap = std::move(m_onTap);
    m_onTap = nullptr;
    close(id);
    m_shownId.reset();
    if (tap)
        tap();
}

void FreedesktopActivationCard::onClosed(uint id, uint)
{
    if (m_shownId && id == *m_shownId) {
        m_shownId.reset();
        m_onTap = nullptr;
    }
}

} // namespace quorvel
