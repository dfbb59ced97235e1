#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class DesktopSettingKeys;
class Settings;

enum class TweakSection { finder, dock, screenshots };

template <>
struct EnumTraits<TweakSection> {
    static constexpr std::array<EnumCase<TweakSection>, 3> cases{{
        {TweakSection::finder, "Finder", QT_TRANSLATE_NOOP("Quorvel", "Files")},
        {TweakSection::dock, "Dock", QT_TRANSLATE_NOOP("Quorvel", "Panel")},
        {TweakSection::screenshots, "Screenshots", QT_TRANSLATE_NOOP("Quorvel", "Screenshots")},
    }};
};

QString localizedTitle(TweakSection section);
QString icon(TweakSection section);

// One setting a tweak writes: the schema (`domain`) and key, the kind of
// value, and the values for on and off in GVariant's text form (no off
// value: switching off gives the key back to the desktop's default).
struct TweakKeyValue {
    enum class ValueKind { boolValue, floatValue, stringValue };

    QString domain;
    QString key;
    ValueKind valueKind = ValueKind::boolValue;
    QString onValue;
    std::optional<QString> offValue;

    bool operator==(const TweakKeyValue&) const = default;
};

template <>
struct EnumTraits<TweakKeyValue::ValueKind> {
    static constexpr std::array<EnumCase<TweakKeyValue::ValueKind>, 3> cases{{
        {TweakKeyValue::ValueKind::boolValue, "bool"},
        {TweakKeyValue::ValueKind::floatValue, "float"},
        {TweakKeyValue::ValueKind::stringValue, "string"},
    }};
};

struct TweakDefinition {
    QString id;
    TweakSection section = TweakSection::finder;
    QString title;
    QString subtitle;
    QList<TweakKeyValue> keyValues;
    std::optional<QString> affectedProcess;

    bool operator==(const TweakDefinition&) const = default;
};

enum class ScreenshotFormat { png, jpg, pdf, tiff };

template <>
struct EnumTraits<ScreenshotFormat> {
    static constexpr std::array<EnumCase<ScreenshotFormat>, 4> cases{{
        {ScreenshotFormat::png, "png"},
        {ScreenshotFormat::jpg, "jpg"},
        {ScreenshotFormat::pdf, "pdf"},
        {ScreenshotFormat::tiff, "tiff"},
    }};
};

// "PNG", "JPG"...
QString label(ScreenshotFormat format);

// Hidden settings of the file manager, the dock and screenshots, as the
// settings keys of GNOME and the desktops built on it (the GTK file choosers,
// the file manager, the dock of Ubuntu and Dash to Dock, GNOME Screenshot).
// A tweak is listed only where the desktop has at least one of its keys; it
// reads as on while every key it has holds its value, switching it on writes
// them, and switching it off writes the off value or gives the key back to
// the desktop's default, so every change can be taken back from the pane.
// Nothing is restarted: these programs follow their settings as they change.
// Only this user's settings are read and written.
//
// The screenshot format is the program's own setting: the format its
// screenshots are saved in. A format this machine cannot write is refused.
//
// A serialized engine: the keys are read and written one at a time on its
// executor.
class HiddenTweaksEngine {
public:
    // Where the program keeps its screenshot format, and which raw formats
    // ("png", "jpg", "pdf", "tiff") it can save in.
    struct ScreenshotFormatSetting {
        QString key;
        std::function<bool(const QString& format)> canSave;
    };

    HiddenTweaksEngine(DesktopSettingKeys& keys, Settings& settings, ScreenshotFormatSetting screenshots);
    ~HiddenTweaksEngine();
    HiddenTweaksEngine(const HiddenTweaksEngine&) = delete;
    HiddenTweaksEngine& operator=(const HiddenTweaksEngine&) = delete;

    // Every tweak known, in the pane's order.
    static const QList<TweakDefinition>& allTweaks();
    // Those of `allTweaks` this desktop has a key of.
    QList<TweakDefinition> availableTweaks() const;
    // What the pane says when the desktop has none.
    static QString unavailableReason();

    QFuture<bool> isEnabled(const TweakDefinition& tweak);
    QFuture<bool> setEnabled(bool enabled, const TweakDefinition& tweak);
    QFuture<ScreenshotFormat> screenshotFormat();
    QFuture<bool> setScreenshotFormat(ScreenshotFormat format);

private:
    DesktopSettingKeys& m_keys;
    Settings& m_settings;
    ScreenshotFormatSetting m_screenshots;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
