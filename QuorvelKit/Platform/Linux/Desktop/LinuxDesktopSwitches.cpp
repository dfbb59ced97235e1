/*
 * Switches desktop settings on and off: dark mode, hidden files in file choosers and desktop
 * icons. Each switch's read gives on, off or absent, and absent covers a desktop without the
 * setting as well as a reading that could not be had. Each write that gets through ends with a
 * fresh reading, and since that optional is compared with the wanted bool, an absent one counts as
 * a failure. The switches keep references to the setting store, the tool runner and the desktop
 * control, so these must outlive them.
 */
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopSwitches.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/DesktopSettingKeys.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopControl.h"

#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace quorvel {
namespace {

QString unavailableHere()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on this desktop"));
}

QString notTaken()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop did not take the setting"));
}

// Whether a current-desktop list (colon separated) names any of `names`.
bool listsAnyOf(const QString& currentDesktop, std::initializer_list<const char*> names)
{
    // An entry has to match as a whole: in "ubuntu:GNOME" both parts are tried, but GNOME does not
    // cover GNOME-Flashback, so callers list each name they accept.
    for (const QString& desktop : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const char* name : names) {
            if (desktop.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

GSettingsSwitch::GSettingsSwitch(DesktopSettingKeys& settings, QList<Key> keys, std::optional<TextValues> texts)
    : m_settings(settings), m_keys(std::move(keys)), m_texts(std::move(texts))
{
}

QList<GSettingsSwitch::Key> GSettingsSwitch::installedKeys() const
{
    // The order of m_keys is kept, because read takes the front entry as the one that speaks for
    // the setting.
    QList<Key> installed;
    for (const Key& key : m_keys) {
        if (m_settings.hasKey(key.schema, key.key))
            installed.append(key);
    }
    return installed;
}

QString GSettingsSwitch::valueFor(bool on) const
{
    if (!m_texts)
        return on ? QStringLiteral("true") : QStringLiteral("false");
    // Text values need their GVariant quotes, so prefer-dark becomes 'prefer-dark'; the Boolean
    // words above are written bare.
    return LinuxDesktopControl::gvariantString(on ? m_texts->on : m_texts->off);
}

std::optional<bool> GSettingsSwitch::read()
{
    const QList<Key> installed = installedKeys();
    if (installed.isEmpty())
        return std::nullopt;
    // Only the on value is compared, so a colour scheme such as prefer-light reads as off, just as
    // default does.
    return m_settings.holds(installed.front().schema, installed.front().key, valueFor(true));
}

DesktopActionOutcome GSettingsSwitch::write(bool on)
{
    const QList<Key> installed = installedKeys();
    if (installed.isEmpty())
        return DesktopActionOutcome::unavailable(unavailableHere());
    // A value outside the key's type or range is refused by the store's
    // writer and reported, never written.
    for (const Key& key : installed) {
        // The first refusal ends the loop; keys written before it keep their new value.
        if (!m_settings.write(key.schema, key.key, valueFor(on)))
            return DesktopActionOutcome::failed(notTaken());
    }
    // The reading covers the first installed key; for the others the result of their own write is
    // what counts.
    return read() == on ? DesktopActionOutcome::done() : DesktopActionOutcome::failed(notTaken());
}

std::unique_ptr<GSettingsSwitch> GSettingsSwitch::colorScheme(DesktopSettingKeys& settings)
{
    // Switching off writes default, which states no preference, and not prefer-light.
    return std::make_unique<GSettingsSwitch>(
        settings, QList<Key>{{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")}},
        TextValues{QStringLiteral("prefer-dark"), QStringLiteral("default")});
}

std::unique_ptr<GSettingsSwitch> GSettingsSwitch::fileChooserHiddenFiles(DesktopSettingKeys& settings)
{
    // GTK 4 comes first, so where both schemas are installed its value is the one shown, and the
    // next write brings GTK 3 into line with it.
    return std::make_unique<GSettingsSwitch>(
        settings, QList<Key>{{QStringLiteral("org.gtk.gtk4.Settings.FileChooser"), QStringLiteral("show-hidden")},
                             {QStringLiteral("org.gtk.Settings.FileChooser"), QStringLiteral("show-hidden")}});
}

// ---- Plasma ------------------------------------------------------------------

PlasmaColorSchemeSwitch::PlasmaColorSchemeSwitch(ToolRunner& tools, QString tool) : m_tools(tools), m_tool(std::move(tool)) {}

std::optional<QString> PlasmaColorSchemeSwitch::currentScheme(const QByteArray& listing)
{
    static const QString marker = QStringLiteral("(current color scheme)");
    for (const QString& raw : QString::fromUtf8(listing).split(QLatin1Char('\n'))) {
        // For " * BreezeDark (current color scheme)" trimming gives a line that ends with the
        // marker; cutting the marker and the star and trimming again leaves "BreezeDark".
        QString line = raw.trimmed();
        if (!line.endsWith(marker))
            continue;
        line.chop(marker.size());
        if (line.startsWith(QLatin1Char('*')))
            line.remove(0, 1);
        line = line.trimmed();
        // A marker with no name before it is passed over and the search goes on.
        if (!line.isEmpty())
            return line;
    }
    return std::nullopt;
}

bool PlasmaColorSchemeSwitch::isDarkScheme(const QString& name)
{
    // Only the name is judged: BreezeDark is dark, BreezeLight is not, and a scheme with dark
    // colours but no "dark" in its name reads as off.
    return name.contains(QLatin1String("dark"), Qt::CaseInsensitive);
}

std::optional<bool> PlasmaColorSchemeSwitch::read()
{
    if (m_tool.isEmpty())
        return std::nullopt;
    // A tool that throws, one that ends with a failure and a list without a marked scheme all give
    // an absent reading, so callers of read need not catch Error.
    try {
        const CapturedProcessOutput listed =
            m_tools.runCapturingOutput(m_tool, {QStringLiteral("--list-schemes")}, toolTimeoutSeconds);
        if (!listed.succeeded())
            return std::nullopt;
        const std::optional<QString> current = currentScheme(listed.output);
        if (!current)
            return std::nullopt;
        return isDarkScheme(*current);
    } catch (const Error&) {
        return std::nullopt;
    }
}

DesktopActionOutcome PlasmaColorSchemeSwitch::write(bool on)
{
    if (m_tool.isEmpty())
        return DesktopActionOutcome::unavailable(unavailableHere());
    try {
        // This result only chooses the message when the scheme read afterwards is not the wanted
        // one.
        const ProcessTermination applied =
            m_tools.run(m_tool, {QLatin1String(on ? darkScheme : lightScheme)}, toolTimeoutSeconds);
        // The tool also ends with a failure when the scheme was already set:
        // what counts is the scheme it reports afterwards.
        if (read() == on)
            return DesktopActionOutcome::done();
        return DesktopActionOutcome::failed(applied.succeeded() ? notTaken()
                                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "plasma-apply-colorscheme failed")));
    } catch (const Error& error) {
        return DesktopActionOutcome::failed(error.description());
    }
}

// ---- desktop icons -----------------------------------------------------------

DesktopIconsSwitch::DesktopIconsSwitch(DesktopControl& desktop, QString currentDesktop)
    : m_desktop(desktop), m_currentDesktop(std::move(currentDesktop))
{
}

bool DesktopIconsSwitch::drawsDesktopIcons(const QString& currentDesktop)
{
    return listsAnyOf(currentDesktop, {"XFCE", "MATE", "X-Cinnamon"});
}

std::optional<bool> DesktopIconsSwitch::read()
{
    // The desktop list is checked before the control is asked, so a value the control might find
    // on another desktop does not count.
    if (!drawsDesktopIcons(m_currentDesktop))
        return std::nullopt;
    return m_desktop.desktopIconsVisible();
}

DesktopActionOutcome DesktopIconsSwitch::write(bool on)
{
    // The negation asks whether there is a reading, not what it says: hidden icons give a present
    // false and can still be switched on.
    if (!drawsDesktopIcons(m_currentDesktop) || !m_desktop.desktopIconsVisible())
        return DesktopActionOutcome::unavailable(unavailableHere());
    if (!m_desktop.setDesktopIconsVisible(on) || m_desktop.desktopIconsVisible() != on)
        return DesktopActionOutcome::failed(notTaken());
    return DesktopActionOutcome::done();
}

std::unique_ptr<DesktopSwitch> makeColorSchemeSwitch(const QString& currentDesktop, ToolRunner& tools,
                                                     DesktopSettingKeys& settings)
{
    // The GNOME family is tried before KDE, so a list that names both gets the GSettings switch.
    // That switch is returned even when its key is not installed; its read is then absent.
    if (listsAnyOf(currentDesktop, {"GNOME", "Unity", "Budgie", "Pantheon", "ubuntu", "GNOME-Flashback"}))
        return GSettingsSwitch::colorScheme(settings);
    if (listsAnyOf(currentDesktop, {"KDE"})) {
        // The path is looked up once and kept by the switch. Without the tool the result is null,
        // so callers must check the pointer.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("plasma-apply-colorscheme"));
        if (!tool.isEmpty())
            return std::make_unique<PlasmaColorSchemeSwitch>(tools, tool);
    }
    return nullptr;
}

} // namespace quorvel
