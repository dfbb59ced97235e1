/*
 * Works out reduced motion from the desktop's switch, or from the stored setting while the switch
 * gives no Boolean. A change in either leads to refresh(), which reads the current state anew, so
 * the order of changes does not matter.
 */
#include "Quorvel/Dashboard/DesktopMotionPreference.h"

#include "QuorvelKit/Platform/DesktopSettingSource.h"
#include "QuorvelKit/Platform/Settings.h"

namespace quorvel {

DesktopMotionPreference::DesktopMotionPreference(std::unique_ptr<DesktopSettingSource> animations, Settings& settings,
                                                 QObject* parent)
    : MotionPreference(settings.boolValue(settingKey()), parent), m_settings(settings), m_animations(animations.release())
{
    // The unique_ptr was released in the initialiser list, so from here the QObject parent deletes
    // the source.
    m_animations->setParent(this);
    connect(&m_settings, &Settings::valueChanged, this, [this](const QString& key) {
        if (key == settingKey())
            refresh();
    });
    connect(m_animations, &DesktopSettingSource::changed, this, &DesktopMotionPreference::refresh);
    refresh();
}

DesktopMotionPreference::~DesktopMotionPreference() = default;

bool DesktopMotionPreference::hasFinishedReading() const
{
    return m_animations->hasFinishedReading();
}

std::optional<bool> DesktopMotionPreference::animationsEnabledFromValue(const QVariant& value)
{
    // toBool() would also convert numbers and strings, so the type is tested first: an integer 0
    // gives none, not false.
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<bool> DesktopMotionPreference::animationsEnabled() const
{
    const std::optional<QVariant> value = m_animations->value();
    return value ? animationsEnabledFromValue(*value) : std::nullopt;
}

void DesktopMotionPreference::refresh()
{
    const std::optional<bool> enabled = animationsEnabled();
    // The switch is inverted: enabled true gives false here, whatever the stored setting says.
    setReduceMotion(enabled ? !*enabled : m_settings.boolValue(settingKey()));
}

} // namespace quorvel
