// The quick toggles' desktop switches: GSettings keys through GIO's memory
// backend over schemas compiled for the test (the machine's own settings
// store is never touched) and through the gsettings tool over a keyfile store
// in a temporary folder, Plasma's colour-scheme tool over a scripted tool
// runner, and the desktop-icon switch over a scripted desktop control.
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsKeys.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsTool.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopSwitches.h"
#include "tests/support/OnlyTheseGSettingsSchemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The GTK 3 file chooser schema and the gtk-theme key are left out on purpose: the tests below
// rely on both being absent. Both keys default to values that their switches read as off.
const char* const testSchemas = R"(<?xml version="1.0" encoding="UTF-8"?>
<schemalist>
  <enum id="org.gnome.desktop.GDesktopColorScheme">
    <value nick="default" value="0"/>
    <value nick="prefer-dark" value="1"/>
    <value nick="prefer-light" value="2"/>
  </enum>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="color-scheme" enum="org.gnome.desktop.GDesktopColorScheme">
      <default>'default'</default>
    </key>
  </schema>
  <schema id="org.gtk.gtk4.Settings.FileChooser" path="/org/gtk/gtk4/settings/file-chooser/">
    <key name="show-hidden" type="b">
      <default>false</default>
    </key>
  </schema>
</schemalist>
)";

// The probe asks for a key that only exists once the test schemas are in use. Callers skip their
// test on false. The probe is itself a question to GSettings, so calling this also loads GIO into
// the process.
bool useTestSchemas()
{
    return test::useOnlyTheseGSettingsSchemas(testSchemas, [] {
        return GSettingsKeys().hasKey(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"));
    });
}

// The kernel lists each library mapped into this process in that file. A file that cannot be
// opened also gives false, the same answer as a library that is not loaded.
bool gioMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libgio-2.0.so");
}

// A suite of its own, so its process has asked GSettings nothing before:
// GIO and what it links are opened by the first question, not at start.
TEST(DesktopSwitchesLibrary, GioIsOpenedByTheFirstQuestion)
{
    // Has to run ahead of useTestSchemas(), whose probe opens GIO. A library stays mapped once
    // something has loaded it, so any earlier question in this process would make the check fail.
    EXPECT_FALSE(gioMapped());
    if (!useTestSchemas())
        GTEST_SKIP() << "glib-compile-schemas is not installed (libglib2.0-bin)";
    EXPECT_TRUE(gioMapped());
    GSettingsKeys keys;
    EXPECT_EQ(GSettingsSwitch::colorScheme(keys)->read(), false);
}

// Starts from the schema default, which reads as off, and goes through on and back to off, reading
// after each write so that a write that only claims success is caught.
TEST(DesktopSwitches, GSettingsKeysReadAndWriteThroughTheStore)
{
    if (!useTestSchemas())
        GTEST_SKIP() << "glib-compile-schemas is not installed (libglib2.0-bin)";
    GSettingsKeys keys;
    std::unique_ptr<GSettingsSwitch> dark = GSettingsSwitch::colorScheme(keys);
    EXPECT_EQ(dark->read(), false);
    EXPECT_EQ(dark->write(true), DesktopActionOutcome::done());
    EXPECT_EQ(dark->read(), true);
    EXPECT_EQ(dark->write(false), DesktopActionOutcome::done());
    EXPECT_EQ(dark->read(), false);

    // GTK 3's file chooser is not installed here: GTK 4's alone is switched.
    std::unique_ptr<GSettingsSwitch> hidden = GSettingsSwitch::fileChooserHiddenFiles(keys);
    EXPECT_EQ(hidden->read(), false);
    EXPECT_EQ(hidden->write(true), DesktopActionOutcome::done());
    EXPECT_EQ(hidden->read(), true);
}

// Tells two kinds of refusal apart: a key that does not exist makes the switch unavailable, while
// a key that exists but does not take the value makes the write fail. GIO itself ends the process
// when asked for an unknown schema or key, so both have to be looked up first.
TEST(DesktopSwitches, AMissingSchemaOrAValueOutsideTheKeyIsNoSuccess)
{
    if (!useTestSchemas())
        GTEST_SKIP() << "glib-compile-schemas is not installed (libglib2.0-bin)";
    GSettingsKeys keys;
    GSettingsSwitch absent(keys, {{QStringLiteral("org.quorvel.test.absent"), QStringLiteral("x")}});
    EXPECT_EQ(absent.read(), std::nullopt);
    EXPECT_EQ(absent.write(true).kind, DesktopActionOutcome::Kind::unavailable);
    EXPECT_EQ(absent.write(true).reason, QStringLiteral("Unavailable on this desktop"));
    // Here the schema is installed and just the key is missing, so looking up the schema alone
    // would not be enough.
    GSettingsSwitch noKey(keys, {{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme")}});
    EXPECT_EQ(noKey.read(), std::nullopt);

    // A value the enumeration does not know is refused before GIO sees it.
    GSettingsSwitch purple(keys, {{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")}},
                           GSettingsSwitch::TextValues{QStringLiteral("prefer-purple"), QStringLiteral("default")});
    // The first of the two texts is the one written for true, so this tries prefer-purple. The
    // read that follows shows that the refused write did not turn the dark scheme on.
    EXPECT_EQ(purple.write(true).kind, DesktopActionOutcome::Kind::failed);
    EXPECT_EQ(GSettingsSwitch::colorScheme(keys)->read(), false);
}

// Sets environment variables for a scope and puts the old values back.
class ScopedEnvironment {
public:
    void set(const char* name, const QByteArray& value)
    {
        // The old value is saved before it is overwritten. Whether the variable was set is kept
        // apart from its value, since qgetenv returns an empty array both for an unset variable
        // and for an empty one.
        m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        // Newest first, so that a name set twice ends at its oldest value: for an unset variable
        // given 1 and then 2, the saved entries are unset and 1, and going backwards puts 1 back
        // and then unsets it.
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        // Just the pointer is kept, so the name must outlive this object; string literals do.
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

// The program's own path: the real gsettings tool in a child, over GIO's
// keyfile store in a temporary configuration folder.
TEST(DesktopSwitches, TheGsettingsToolReadsAndWritesTheKeyfileStore)
{
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
    GSettingsTool tool;
    if (compiler.isEmpty() || !QFileInfo(QStringLiteral("/usr/bin/gsettings")).isExecutable())
        GTEST_SKIP() << "gsettings or glib-compile-schemas is not installed (libglib2.0-bin)";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString schemas = home.filePath(QStringLiteral("schemas"));
    ASSERT_TRUE(QDir().mkpath(schemas));
    QFile xml(schemas + QStringLiteral("/quorvel-test.gschema.xml"));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(R"(<schemalist>
  <schema id="org.gtk.gtk4.Settings.FileChooser" path="/org/gtk/gtk4/settings/file-chooser/">
    <key name="show-hidden" type="b"><default>false</default></key>
    <key name="sort-column" type="u"><default>5</default></key>
  </schema>
</schemalist>)");
    xml.close();
    // GIO reads the compiled form of a schema folder, not the XML, so the file has to be closed
    // and compiled before the tool can find the keys.
    ASSERT_EQ(QProcess::execute(compiler, {schemas}), 0);
    // Declared after the temporary folder and so destroyed before it: the variables stop pointing
    // there before the folder is removed. The child processes inherit all three, and without
    // XDG_CONFIG_HOME the keyfile store would be the user's own.
    ScopedEnvironment environment;
    environment.set("GSETTINGS_BACKEND", "keyfile");
    environment.set("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString chooser = QStringLiteral("org.gtk.gtk4.Settings.FileChooser");

    EXPECT_TRUE(tool.hasKey(chooser, QStringLiteral("show-hidden")));
    EXPECT_FALSE(tool.hasKey(chooser, QStringLiteral("absent")));
    EXPECT_FALSE(tool.hasKey(QStringLiteral("org.quorvel.test.absent"), QStringLiteral("x")));
    // The tool prints "uint32 5": the wanted text is read as the key's type.
    EXPECT_EQ(tool.holds(chooser, QStringLiteral("sort-column"), QStringLiteral("5")), true);
    EXPECT_EQ(tool.holds(chooser, QStringLiteral("sort-column"), QStringLiteral("6")), false);
    // A key that is missing has no answer, which is different from holding another value.
    EXPECT_EQ(tool.holds(chooser, QStringLiteral("absent"), QStringLiteral("5")), std::nullopt);
    // The key is a boolean and the text is a quoted string, so the write must be refused.
    EXPECT_FALSE(tool.write(chooser, QStringLiteral("show-hidden"), QStringLiteral("'yes'")));

    std::unique_ptr<GSettingsSwitch> hidden = GSettingsSwitch::fileChooserHiddenFiles(tool);
    EXPECT_EQ(hidden->read(), false);
    EXPECT_EQ(hidden->write(true), DesktopActionOutcome::done());
    EXPECT_EQ(hidden->read(), true);
    // Reading the file itself shows that the write landed in the temporary store and did not just
    // come back through the tool.
    QFile store(home.filePath(QStringLiteral("glib-2.0/settings/keyfile")));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_TRUE(store.readAll().contains("show-hidden=true"));
    // A reset drops the stored value, so the switch reads the schema's default of false again.
    EXPECT_TRUE(tool.reset(chooser, QStringLiteral("show-hidden")));
    EXPECT_EQ(hidden->read(), false);
}

// A plasma-apply-colorscheme that records its arguments and answers a listing.
class ScriptedPlasma final : public ToolRunner {
public:
    ProcessTermination run(const QString&, const QStringList& arguments, double) override
    {
        // Recorded before the outcome is decided, so refused calls are listed too.
        applied.append(arguments);
        // value(0) gives an empty string when there are no arguments, where at(0) would assert.
        // The current scheme moves only when the tool takes schemes; otherwise the call exits with
        // 1 and the next listing still shows the old one.
        if (arguments.value(0) == QLatin1String(PlasmaColorSchemeSwitch::darkScheme) && takesSchemes)
            current = QStringLiteral("BreezeDark");
        if (arguments.value(0) == QLatin1String(PlasmaColorSchemeSwitch::lightScheme) && takesSchemes)
            current = QStringLiteral("BreezeLight");
        return {TerminationReason::exit, takesSchemes ? 0 : 1};
    }
    CapturedProcessOutput runCapturingOutput(const QString&, const QStringList&, double) override
    {
        if (!lists)
            return {1, {}, TerminationReason::exit};
        QByteArray out = "You have the following color schemes on your system:\n";
        // Just the scheme in place gets the mark: with BreezeDark current its line is " *
        // BreezeDark (current color scheme)" and the other two end after the name.
        for (const QString& scheme : {QStringLiteral("BreezeClassic"), QStringLiteral("BreezeDark"), QStringLiteral("BreezeLight")})
            out += " * " + scheme.toUtf8() + (scheme == current ? " (current color scheme)" : "") + "\n";
        return {0, out, TerminationReason::exit};
    }

    QList<QStringList> applied;
    QString current = QStringLiteral("BreezeLight");
    bool takesSchemes = true;
    bool lists = true;
};

TEST(DesktopSwitches, PlasmaSchemeComesFromTheToolsListing)
{
    // A scheme's name may hold spaces, so it runs from the bullet up to the mark and not to the
    // first blank.
    EXPECT_EQ(PlasmaColorSchemeSwitch::currentScheme(" * Breeze\n * Sweet Dark (current color scheme)\n"), QStringLiteral("Sweet Dark"));
    EXPECT_EQ(PlasmaColorSchemeSwitch::currentScheme(" * Breeze\n"), std::nullopt);
    EXPECT_TRUE(PlasmaColorSchemeSwitch::isDarkScheme(QStringLiteral("BreezeDark")));
    EXPECT_FALSE(PlasmaColorSchemeSwitch::isDarkScheme(QStringLiteral("BreezeClassic")));

    ScriptedPlasma tool;
    PlasmaColorSchemeSwitch plasma(tool, QStringLiteral("/usr/bin/plasma-apply-colorscheme"));
    EXPECT_EQ(plasma.read(), false);
    EXPECT_EQ(plasma.write(true), DesktopActionOutcome::done());
    // One write makes one run of the tool, with the scheme's name as its sole argument.
    EXPECT_EQ(tool.applied, QList<QStringList>{{QStringLiteral("BreezeDark")}});
    EXPECT_EQ(plasma.read(), true);
    // A scheme the tool did not put in place is reported, not claimed.
    tool.takesSchemes = false;
    // The scripted tool exits with 1 here and BreezeDark stays current.
    EXPECT_EQ(plasma.write(false).kind, DesktopActionOutcome::Kind::failed);
    tool.lists = false;
    // Without a listing the state is unknown, which must not be read as light.
    EXPECT_EQ(plasma.read(), std::nullopt);
}

// Scripts just the desktop-icon pair; the remaining overrides refuse or give no value because the
// interface demands them. An empty icons value plays a desktop that cannot tell its state, and
// clearing takes makes it refuse changes while keeping the state it had.
class ScriptedDesktop final : public DesktopControl {
public:
    std::optional<bool> desktopIconsVisible() override { return icons; }
    bool setDesktopIconsVisible(bool visible) override
    {
        if (!takes)
            return false;
        icons = visible;
        return true;
    }
    std::optional<QMap<QString, QString>> currentWallpapers() override { return std::nullopt; }
    bool applyWallpaper(const QString&) override { return false; }
    bool restoreWallpapers(const QMap<QString, QString>&) override { return false; }
    std::optional<QString> pauseNotifications() override { return std::nullopt; }
    bool resumeNotifications(const QString&) override { return false; }
    std::optional<QList<DesktopAppWindow>> visibleApplications(const QStringList&) override { return std::nullopt; }
    bool hideApplication(const DesktopAppWindow&) override { return false; }
    bool unhideApplications(const QStringList&) override { return false; }

    std::optional<bool> icons = true;
    bool takes = true;
};

TEST(DesktopSwitches, DesktopIconsOnlyWhereTheDesktopDrawsThem)
{
    ScriptedDesktop desktop;
    // GNOME's shell draws no icons, whatever its old key holds.
    DesktopIconsSwitch gnome(desktop, QStringLiteral("ubuntu:GNOME"));
    EXPECT_EQ(gnome.read(), std::nullopt);
    EXPECT_EQ(gnome.write(false).kind, DesktopActionOutcome::Kind::unavailable);
    // Had the write reached the desktop control, icons would be false by now.
    EXPECT_EQ(desktop.icons, true);

    DesktopIconsSwitch xfce(desktop, QStringLiteral("XFCE"));
    EXPECT_EQ(xfce.read(), true);
    EXPECT_EQ(xfce.write(false), DesktopActionOutcome::done());
    EXPECT_EQ(desktop.icons, false);
    desktop.takes = false;
    EXPECT_EQ(xfce.write(true).kind, DesktopActionOutcome::Kind::failed);
    desktop.icons.reset();
    // takes is still false here, yet the outcome is unavailable and not failed: a desktop that
    // cannot tell its icon state counts as having no such switch, whatever a write would have
    // done.
    EXPECT_EQ(DesktopIconsSwitch(desktop, QStringLiteral("X-Cinnamon")).write(true).kind,
              DesktopActionOutcome::Kind::unavailable);

    SystemToolRunner tools;
    GSettingsKeys keys;
    // The cast tells which kind of switch was made. The temporary owner lives until the end of the
    // statement, long enough for the comparison with null.
    EXPECT_NE(dynamic_cast<GSettingsSwitch*>(makeColorSchemeSwitch(QStringLiteral("GNOME"), tools, keys).get()),
              nullptr);
    // A desktop without a known colour-scheme switch, or with no name at all, gets a null pointer,
    // so callers have to check for it.
    EXPECT_EQ(makeColorSchemeSwitch(QStringLiteral("XFCE"), tools, keys), nullptr);
    EXPECT_EQ(makeColorSchemeSwitch(QString(), tools, keys), nullptr);
}

} // namespace
} // namespace quorvel
