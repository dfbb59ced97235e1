#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace quorvel {

class ToolRunner;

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

// One setting a tweak writes: where, of which kind, and the texts for on and
// off (no off text: switching off deletes the setting).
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

// Hidden settings of the file manager, the dock and screenshots. Those
// settings belong to preference stores this system does not have, so here
// the catalogue is empty, every tweak reads as off, every switch answers
// failure, the screenshot format reads as PNG, and no tool is ever run: no
// preference writer, and no killall, which would end every process of that
// name the user has.
//
// A serialized engine: its operations run one at a time on its executor.
class HiddenTweaksEngine {
public:
    explicit HiddenTweaksEngine(std::shared_ptr<ToolRunner> tools);
    ~HiddenTweaksEngine();
    HiddenTweaksEngine(const HiddenTweaksEngine&) = delete;
    HiddenTweaksEngine& operator=(const HiddenTweaksEngine&) = delete;

    // The tweaks this computer has: none.
    static const QList<TweakDefinition>& allTweaks();
    static bool isAvailable() { return false; }
    // What the screen says instead of the list.
    static QString unavailableReason();

    QFuture<bool> isEnabled(const TweakDefinition& tweak);
    QFuture<bool> setEnabled(bool enabled, const TweakDefinition& tweak);
    QFuture<ScreenshotFormat> screenshotFormat();
    QFuture<bool> setScreenshotFormat(ScreenshotFormat format);

private:
    // The tools a tweak would run; none runs on this system.
    std::shared_ptr<ToolRunner> m_tools;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
