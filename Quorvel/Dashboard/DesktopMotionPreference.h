#pragma once

#include "Quorvel/Parts/MotionPreference.h"

#include <QVariant>

#include <memory>
#include <optional>

namespace quorvel {

class DesktopSettingSource;
class Settings;

// The desktop's animation switch (on Linux the "enable-animations" key of the
// "org.gnome.desktop.interface" namespace in the desktop portal's settings):
// animations off means reduced motion, and its changes are followed. Where the
// desktop has no such setting (or does not answer), the application setting
// "quorvel.reduceMotion" decides, and its changes are followed too.
//
// The desktop's setting is read in the background: until it answers, the
// application setting decides.
class DesktopMotionPreference : public MotionPreference {
    Q_OBJECT
public:
    static QString settingKey() { return QStringLiteral("quorvel.reduceMotion"); }

    // `animations` is the desktop's animation switch; this object keeps it.
    DesktopMotionPreference(std::unique_ptr<DesktopSettingSource> animations, Settings& settings,
                            QObject* parent = nullptr);
    ~DesktopMotionPreference() override;

    // Whether the desktop gave an answer (false: the setting decides).
    bool desktopHasAnswer() const { return animationsEnabled().has_value(); }
    bool hasFinishedReading() const;

    // The desktop's value: true or false, none for anything not a Boolean.
    static std::optional<bool> animationsEnabledFromValue(const QVariant& value);

private:
    std::optional<bool> animationsEnabled() const;
    void refresh();

    Settings& m_settings;
    DesktopSettingSource* m_animations;
};

} // namespace quorvel
