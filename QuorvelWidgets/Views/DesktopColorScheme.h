#pragma once

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFutureWatcher>

#include <optional>

namespace quorvel {

// The desktop's colour scheme: the "color-scheme" key of the
// "org.freedesktop.appearance" namespace in the desktop portal's settings,
// followed through the portal's SettingChanged signal. When the portal is
// missing, slow (past the read deadline) or has no preference, the application
// palette's lightness decides, and palette changes are followed too.
//
// The first read runs on a worker thread with its deadline, so the main thread
// never waits on the bus: until it answers the palette decides, and a portal
// answer then arrives as an ordinary change.
class DesktopColorScheme : public ColorSchemeSource {
    Q_OBJECT
public:
    static constexpr int defaultDeadlineMs = 250;

    // `dbus` serves the read; `signalBus` (may be disconnected) delivers changes.
    DesktopColorScheme(DBusClient& dbus, const QDBusConnection& signalBus, int deadlineMs = defaultDeadlineMs,
                       QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static DesktopColorScheme& shared();

    // Whether the portal gave a preference (false: the palette decides).
    bool portalHasPreference() const { return m_portalScheme.has_value(); }
    // Whether the first read has answered or given up.
    bool hasFinishedReading() const { return m_readFinished; }

public Q_SLOTS:
    // The portal's SettingChanged signal (connected by signature: QDBusConnection
    // takes no function pointers).
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

signals:
    void firstReadFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    std::optional<ColorScheme> m_portalScheme;
    bool m_readFinished = false;
    bool m_changedBeforeRead = false;
    QFutureWatcher<std::optional<QVariantList>> m_read;
};

} // namespace quorvel
