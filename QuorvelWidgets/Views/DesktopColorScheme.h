#pragma once

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include <chrono>
#include <optional>

namespace quorvel {

// The desktop's colour scheme: the "color-scheme" key of the
// "org.freedesktop.appearance" namespace in the desktop portal's settings, read
// over D-Bus within a short deadline and followed through the portal's
// SettingChanged signal; when the portal is missing, slow or has no preference,
// the application palette's lightness decides (and is followed too).
class DesktopColorScheme : public ColorSchemeSource {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultDeadline{250};

    DesktopColorScheme(const QDBusConnection& bus, std::chrono::milliseconds deadline, QObject* parent = nullptr);

    // The session bus with the default deadline; created on first use, never destroyed.
    static DesktopColorScheme& shared();

    // Whether the portal answered with a preference (false: the palette decides).
    bool portalHasPreference() const { return m_portalScheme.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    // Connected by name: QDBusConnection::connect takes only slot signatures.
    void onPortalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void refresh();

    QDBusConnection m_bus;
    std::optional<ColorScheme> m_portalScheme;
};

} // namespace quorvel
