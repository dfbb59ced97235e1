#pragma once

#include "QuorvelKit/Platform/ActivationCard.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>
#include <optional>

class NotificationsProxy;

namespace quorvel {

// The activation card as a desktop notification (org.freedesktop.Notifications):
// it closes by itself after its duration, and a click on it (the default
// action) runs the tap action. Every call is asynchronous with a deadline, so
// a slow or missing server never holds up the caller. When no server answers
// (none runs, or it fails or misses the deadline), the card goes to
// `fallback`, the program's own window, with the same texts and tap action.
class FreedesktopActivationCard final : public QObject, public ActivationCard {
    Q_OBJECT
public:
    static constexpr int callTimeoutMs = 2000;

    FreedesktopActivationCard(QDBusConnection bus, ActivationCard& fallback, QObject* parent = nullptr);
    ~FreedesktopActivationCard() override;

    void show(const QString& title, const QString& subtitle, const QString& systemImage, const QColor& tint,
              double durationSeconds, std::function<void()> onTap) override;
    void dismiss() override;

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);
    void onCapabilities(const QStringList& capabilities);

private:
    void close(uint id);

    std::unique_ptr<NotificationsProxy> m_server;
    ActivationCard& m_fallback;
    bool m_fallbackShown = false;
    std::optional<bool> m_bodyMarkup; // whether the server renders markup in bodies
    quint64 m_generation = 0;          // the card asked for last
    std::optional<uint> m_shownId;     // the server's id of the card showing
    std::function<void()> m_onTap;
};

} // namespace quorvel
