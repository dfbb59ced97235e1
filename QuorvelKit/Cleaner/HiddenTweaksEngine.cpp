/*
 * Drives a fixed table of on/off tweaks through the desktop's settings keys, and keeps the
 * screenshot format in the program's own settings. A tweak operation first narrows the tweak to
 * the keys found here, then reads, writes or resets just those. isEnabled and setEnabled do this
 * as jobs on the serial executor, so a read submitted after a write runs once that write has
 * returned. The screenshot format bypasses the executor: it is read and stored on the calling
 * thread, and its futures are already finished when returned.
 */
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DesktopSettingKeys.h"
#include "QuorvelKit/Platform/Settings.h"

#include <algorithm>

namespace quorvel {

QString localizedTitle(TweakSection section)
{
    return displayName(section);
}

QString icon(TweakSection section)
{
    switch (section) {
    case TweakSection::finder: return QStringLiteral("folder.fill");
    case TweakSection::dock: return QStringLiteral("dock.rectangle");
    case TweakSection::screenshots: break;
    }
    // Screenshots leave the switch by break, so this return also covers a value outside the enum.
    return QStringLiteral("camera.viewfinder");
}

QString label(ScreenshotFormat format)
{
    return rawValue(format).toUpper();
}

namespace {

// The on value stays text whatever its kind, such as "0.1" for a number. Leaving out the off value
// makes switching off a reset.
TweakKeyValue key(const char* schema, const char* name, TweakKeyValue::ValueKind kind, const char* on,
                  std::optional<QString> off = std::nullopt)
{
    return {QString::fromLatin1(schema), QString::fromLatin1(name), kind, QString::fromLatin1(on), std::move(off)};
}

constexpr auto boolean = TweakKeyValue::ValueKind::boolValue;
constexpr auto number = TweakKeyValue::ValueKind::floatValue;

// The schemas' keys a tweak uses and that exist here.
QList<TweakKeyValue> presentKeys(DesktopSettingKeys& keys, const TweakDefinition& tweak)
{
    // An empty result means the tweak has nothing to act on here; the callers take it as
    // unavailable, off or failed.
    QList<TweakKeyValue> present;
    for (const TweakKeyValue& value : tweak.keyValues) {
        if (keys.hasKey(value.domain, value.key))
            present.append(value);
    }
    return present;
}

} // namespace

// The keys and settings are held by reference and must outlive the engine, since queued jobs still
// use the keys.
HiddenTweaksEngine::HiddenTweaksEngine(DesktopSettingKeys& keys, Settings& settings, ScreenshotFormatSetting screenshots)
    : m_keys(keys), m_settings(settings), m_screenshots(std::move(screenshots)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.tweaks")))
{
}

HiddenTweaksEngine::~HiddenTweaksEngine() = default;

const QList<TweakDefinition>& HiddenTweaksEngine::allTweaks()
{
    static const char* const dock = "org.gnome.shell.extensions.dash-to-dock";
    // Built once, on the first call. Titles and subtitles are only marked for translation here, so
    // the table holds the source text. No entry gives an off value, so switching these tweaks off
    // resets their keys.
    static const QList<TweakDefinition> table{
        {QStringLiteral("finder.showHiddenFiles"), TweakSection::finder,
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Show Hidden Files")),
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Reveals dotfiles in every file manager window and file chooser.")),
         {key("org.gtk.gtk4.Settings.FileChooser", "show-hidden", boolean, "true"),
          key("org.gtk.Settings.FileChooser", "show-hidden", boolean, "true")},
         std::nullopt},
        {QStringLiteral("finder.posixPathTitle"), TweakSection::finder,
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Full Path in Location Bar")),
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Shows the complete path of the current folder as text in the file manager's location bar.")),
         {key("org.gnome.nautilus.preferences", "always-use-location-entry", boolean, "true")},
         std::nullopt},
        {QStringLiteral("dock.noAutohideDelay"), TweakSection::dock,
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Remove Autohide Delay")),
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Makes the dock appear at once when your pointer reaches the screen edge.")),
         {key(dock, "show-delay", number, "0.0"), key(dock, "require-pressure-to-show", boolean, "false")},
         std::nullopt},
        {QStringLiteral("dock.fastAnimation"), TweakSection::dock,
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Speed Up Dock Animation")),
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Shortens the dock's show and hide animation from 0.2 s to a snappy 0.1 s.")),
         {key(dock, "animation-time", number, "0.1")},
         std::nullopt},
        {QStringLiteral("screenshot.noShadow"), TweakSection::screenshots,
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Disable Window Borders")),
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Leaves the window frame and its shadow out of GNOME Screenshot's window captures.")),
         {key("org.gnome.gnome-screenshot", "include-border", boolean, "false")},
         std::nullopt},
    };
    return table;
}

QList<TweakDefinition> HiddenTweaksEngine::availableTweaks() const
{
    QList<TweakDefinition> available;
    for (const TweakDefinition& tweak : allTweaks()) {
        if (!presentKeys(m_keys, tweak).isEmpty())
            available.append(tweak);
    }
    return available;
}

QString HiddenTweaksEngine::unavailableReason()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This desktop has none of the settings these tweaks change: they belong to GNOME "
                                                "and the desktops built on it."));
}

QFuture<bool> HiddenTweaksEngine::isEnabled(const TweakDefinition& tweak)
{
    // The job copies the tweak, as the caller's may be gone by the time it runs.
    return m_executor->submit([&keys = m_keys, tweak] {
        const QList<TweakKeyValue> present = presentKeys(keys, tweak);
        // The empty check is needed because all_of is true for an empty list, which would make a
        // tweak without keys here read as on. A key that gives no answer counts as not holding its
        // value.
        return !present.isEmpty() && std::all_of(present.cbegin(), present.cend(), [&keys](const TweakKeyValue& value) {
            return keys.holds(value.domain, value.key, value.onValue).value_or(false);
        });
    });
}

QFuture<bool> HiddenTweaksEngine::setEnabled(bool enabled, const TweakDefinition& tweak)
{
    return m_executor->submit([&keys = m_keys, tweak, enabled] {
        const QList<TweakKeyValue> present = presentKeys(keys, tweak);
        bool written = !present.isEmpty();
        for (const TweakKeyValue& value : present) {
            // The call stands left of && so that it runs even after an earlier failure. If the
            // first of two keys fails and the second succeeds, the result is false, yet the second
            // keeps its new value.
            if (enabled)
                written = keys.write(value.domain, value.key, value.onValue) && written;
            else if (value.offValue)
                written = keys.write(value.domain, value.key, *value.offValue) && written;
            else
                written = keys.reset(value.domain, value.key) && written;
        }
        return written;
    });
}

QFuture<ScreenshotFormat> HiddenTweaksEngine::screenshotFormat()
{
    // The program's own setting, read where it lives (the main thread).
    const std::optional<QString> raw = m_settings.string(m_screenshots.key);
    // With nothing stored, or a raw value outside the enum such as "gif", the answer is png.
    return QtFuture::makeReadyFuture(raw ? fromRaw<ScreenshotFormat>(*raw).value_or(ScreenshotFormat::png) : ScreenshotFormat::png);
}

QFuture<bool> HiddenTweaksEngine::setScreenshotFormat(ScreenshotFormat format)
{
    // An empty canSave means no check. A refused format leaves the stored one untouched.
    if (m_screenshots.canSave && !m_screenshots.canSave(rawValue(format)))
        return QtFuture::makeReadyFuture(false);
    m_settings.setValue(m_screenshots.key, rawValue(format));
    return QtFuture::makeReadyFuture(true);
}

} // namespace quorvel
