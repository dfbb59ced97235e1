#pragma once

#include "QuorvelKit/Platform/DesktopSwitch.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

class DesktopControl;
class DesktopSettingKeys;
class ToolRunner;

// A GSettings key, read and written through the desktop's setting keys (the
// gsettings tool in the program, so no settings client runs in it), in one or
// more schemas that hold the same setting (GTK 4's and GTK 3's file
// choosers). The switch reads the first schema that is installed and has the
// key, and writes every one of them; a schema that is not installed stands
// for a desktop without the setting. Writes are read back: done only when
// the store holds the value.
class GSettingsSwitch final : public DesktopSwitch {
public:
    struct Key {
        QString schema;
        QString key;
    };
    // A Boolean key when both texts are absent; otherwise a text or
    // enumeration key that is on while it holds `on` and written `off` when
    // switched off.
    struct TextValues {
        QString on;
        QString off;
    };

    GSettingsSwitch(DesktopSettingKeys& settings, QList<Key> keys, std::optional<TextValues> texts = std::nullopt);

    std::optional<bool> read() override;
    DesktopActionOutcome write(bool on) override;

    // GNOME's colour-scheme preference ("prefer-dark", else "default"), which
    // GNOME's and GTK's portals hand to every program.
    static std::unique_ptr<GSettingsSwitch> colorScheme(DesktopSettingKeys& settings);
    // Hidden files in the GTK 4 and GTK 3 file choosers (the file manager of
    // GNOME follows the GTK 4 one).
    static std::unique_ptr<GSettingsSwitch> fileChooserHiddenFiles(DesktopSettingKeys& settings);

private:
    QList<Key> installedKeys() const;
    // The value switched to, in GVariant's text form.
    QString valueFor(bool on) const;

    DesktopSettingKeys& m_settings;
    QList<Key> m_keys;
    std::optional<TextValues> m_texts;
};

// Plasma's colour scheme through plasma-apply-colorscheme, run by argument
// vector with a deadline: dark is Breeze Dark, light Breeze Light. It reads
// the current scheme from the tool's list; without the tool the desktop has
// no such setting.
class PlasmaColorSchemeSwitch final : public DesktopSwitch {
public:
    static constexpr double toolTimeoutSeconds = 5.0;
    static constexpr const char* darkScheme = "BreezeDark";
    static constexpr const char* lightScheme = "BreezeLight";

    PlasmaColorSchemeSwitch(ToolRunner& tools, QString tool);

    std::optional<bool> read() override;
    DesktopActionOutcome write(bool on) override;

    // The current scheme in the tool's --list-schemes output, marked
    // "(current color scheme)"; absent when none is marked.
    static std::optional<QString> currentScheme(const QByteArray& listing);
    // Whether a scheme's name reads as a dark one.
    static bool isDarkScheme(const QString& name);

private:
    ToolRunner& m_tools;
    QString m_tool;
};

// Icons on the desktop, where the desktop draws them and has a setting for
// it: Xfce, MATE and Cinnamon (through the desktop control). GNOME's own
// shell draws no icons, whatever its old key says: there the desktop has no
// such setting.
class DesktopIconsSwitch final : public DesktopSwitch {
public:
    DesktopIconsSwitch(DesktopControl& desktop, QString currentDesktop);

    std::optional<bool> read() override;
    DesktopActionOutcome write(bool on) override;

    // Whether $XDG_CURRENT_DESKTOP names a desktop that draws icons.
    static bool drawsDesktopIcons(const QString& currentDesktop);

private:
    DesktopControl& m_desktop;
    QString m_currentDesktop;
};

// The desktop's colour-scheme switch, chosen by $XDG_CURRENT_DESKTOP: GNOME
// and the desktops built on it write GNOME's preference, Plasma its own
// scheme; elsewhere none (no desktop-wide dark mode to switch).
std::unique_ptr<DesktopSwitch> makeColorSchemeSwitch(const QString& currentDesktop, ToolRunner& tools,
                                                     DesktopSettingKeys& settings);

} // namespace quorvel
