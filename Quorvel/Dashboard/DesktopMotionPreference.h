#pragma once

#include "Quorvel/Dashboard/MotionPreference.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFutureWatcher>
#include <QVariantList>

#include <optional>

namespace quorvel {

class DBusClient;
class Settings;

// The desktop's animation switch: the "enable-animations" key of the
// "org.gnome.desktop.interface" namespace in the desktop portal's settings
// (animations off means reduced motion), followed through the portal's
// SettingChanged signal. Where the portal has no such key (or is missing or
// slow), the application setting "quorvel.reduceMotion" decides, and its
// changes are followed too.
//
// The first portal read runs on a worker thread with a deadline, so the main
// thread never waits on the bus: until it answers, the setting decides.
class DesktopMotionPreference : public MotionPreference {
    Q_OBJECT
public:
    static constexpr int defaultDeadlineMs = 250;
    static QString settingKey() { return QStringLiteral("quorvel.reduceMotion"); }

    // `dbus` serves the read; `signalBus` (may be disconnected) delivers changes.
    DesktopMotionPreference(DBusClient& dbus, const QDBusConnection& signalBus, Settings& settings,
                            int deadlineMs = defaultDeadlineMs, QObject* parent = nullptr);
    ~DesktopMotionPreference() override;

    // Whether the portal gave an answer (false: the setting decides).
    bool portalHasAnswer() const { return m_animationsEnabled.has_value(); }
    bool hasFinishedReading() const { return m_readFinished; }

    // The portal's value: reduced motion for false, none for anything not a Boolean.
    static std::optional<bool> animationsEnabledFromPortalValue(const QVariant& value);

public Q_SLOTS:
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

signals:
    void firstReadFinished();

private:
    void refresh();

    Settings& m_settings;
    std::optional<bool> m_animationsEnabled;
    bool m_readFinished = false;
    bool m_changedBeforeRead = false;
    QFutureWatcher<std::optional<QVariantList>> m_read;
};

} // namespace quorvel
