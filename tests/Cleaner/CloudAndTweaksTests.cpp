// The hidden settings tweaks over the desktop's settings keys: test schemas compiled into a folder of their own, kept in memory, never
// the user's settings.
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsKeys.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "tests/support/OnlyTheseGSettingsSchemas.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>

using namespace quorvel;

namespace {

class RecordingToolRunner final : public ToolRunner {
public:
    ProcessTermination run(const QString& executable, const QStringList& arguments, double) override
    {
        record(executable, arguments);
        return {};
    }
    CapturedProcessOutput runCapturingOutput(const QString& executable, const QStringList& arguments, double) override
    {
        record(executable, arguments);
        return {0, "1\n"};
    }
    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    void record(const QString& executable, const QStringList& arguments)
    {
        const QMutexLocker lock(&m_mutex);
        m_calls.append(executable + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    }
    mutable QMutex m_mutex;
    QStringList m_calls;
};

// A timeout is recorded as a failure but does not leave the function: result() then blocks until
// the future finishes. The 60 seconds therefore bound the check, not the wait.
template <typename T>
T finished(QFuture<T> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    return future.result();
}

// The GTK 4 file chooser and the dock are installed here; GTK 3's file
// chooser, the file manager and the screenshot tool are not.
const char* const tweakSchemas = R"(<?xml version="1.0" encoding="UTF-8"?>
<schemalist>
  <schema id="org.gtk.gtk4.Settings.FileChooser" path="/org/gtk/gtk4/settings/file-chooser/">
    <key name="show-hidden" type="b"><default>false</default></key>
  </schema>
  <schema id="org.gnome.shell.extensions.dash-to-dock" path="/org/gnome/shell/extensions/dash-to-dock/">
    <key name="show-delay" type="d"><default>0.25</default><range min="0" max="2"/></key>
    <key name="require-pressure-to-show" type="b"><default>true</default></key>
    <key name="animation-time" type="d"><default>0.2</default></key>
  </schema>
</schemalist>
)";

// The lambda is the probe for whether the test schemas are in force: it looks for a key that they
// define. False makes the calling test skip rather than fail.
bool useTweakSchemas()
{
    return test::useOnlyTheseGSettingsSchemas(tweakSchemas, [] {
        return GSettingsKeys().hasKey(QStringLiteral("org.gnome.shell.extensions.dash-to-dock"), QStringLiteral("show-delay"));
    });
}

// The pointer refers into the list passed in, so that list must outlive it. Passing a temporary
// such as allTweaks() directly would leave it dangling, which is why the test keeps a local copy.
const TweakDefinition* tweakNamed(const QList<TweakDefinition>& tweaks, const char* id)
{
    const auto it = std::find_if(tweaks.cbegin(), tweaks.cend(), [id](const TweakDefinition& t) { return t.id == QLatin1String(id); });
    return it == tweaks.cend() ? nullptr : &*it;
}

// Members are built in the order they are declared: the folder must exist before settings takes a
// path in it, and keys and settings before the engine receives them. The lambda captures this, so
// a fixture must stay where it was made and not be copied.
struct TweaksFixture {
    QTemporaryDir folder;
    GSettingsKeys keys;
    Settings settings{folder.filePath(QStringLiteral("quorvel.conf"))};
    // Stands for the image formats this machine can write. TIFF is left out on purpose, as the
    // refusal in the screenshot test depends on it.
    QStringList writable{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("pdf")};
    HiddenTweaksEngine engine{keys, settings,
                              {QStringLiteral("quorvel.screenshot.fileFormat"),
                               [this](const QString& format) { return writable.contains(format); }}};
};

// Runs each available tweak through off, on and off again, checking both the engine's answer and
// the stored key, so that an engine which only remembered its own switch would fail.
TEST(HiddenTweaks, OnlyTweaksWhoseKeysExistAreListedAndEachChangeGoesBack)
{
    if (!useTweakSchemas())
        GTEST_SKIP() << "glib-compile-schemas is not installed (libglib2.0-bin)";
    TweaksFixture f;
    QStringList ids;
    for (const TweakDefinition& tweak : f.engine.availableTweaks())
        ids.append(tweak.id);
    // Three of the five tweaks remain, because the schemas behind the other two are not in the
    // test set. The order is checked too.
    EXPECT_EQ(ids, (QStringList{"finder.showHiddenFiles", "dock.noAutohideDelay", "dock.fastAnimation"}));
    EXPECT_EQ(HiddenTweaksEngine::allTweaks().size(), 5);

    const QList<TweakDefinition> all = HiddenTweaksEngine::allTweaks();
    struct Case {
        const char* id;
        // A key of the tweak and the value it has while on, and by default.
        const char* schema;
        const char* key;
        const char* on;
        const char* byDefault;
    };
    // One row for each key, not for each tweak: dock.noAutohideDelay changes two keys and so goes
    // through the whole cycle twice, with a different key checked each time.
    const Case cases[] = {
        {"finder.showHiddenFiles", "org.gtk.gtk4.Settings.FileChooser", "show-hidden", "true", "false"},
        {"dock.noAutohideDelay", "org.gnome.shell.extensions.dash-to-dock", "show-delay", "0.0", "0.25"},
        {"dock.noAutohideDelay", "org.gnome.shell.extensions.dash-to-dock", "require-pressure-to-show", "false", "true"},
        {"dock.fastAnimation", "org.gnome.shell.extensions.dash-to-dock", "animation-time", "0.1", "0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.key);
        const TweakDefinition* tweak = tweakNamed(all, c.id);
        // Must be an ASSERT, since the pointer is dereferenced in the lines that follow.
        ASSERT_TRUE(tweak);
        const QString schema = QLatin1String(c.schema), key = QLatin1String(c.key);
        // Holds only if the row before has switched its tweak off again, as all rows share the
        // same keys. A reset that fails would show up here in the second dash-to-dock row as well.
        EXPECT_FALSE(finished(f.engine.isEnabled(*tweak)));
        EXPECT_TRUE(finished(f.engine.setEnabled(true, *tweak)));
        EXPECT_TRUE(finished(f.engine.isEnabled(*tweak)));
        // holds returns an optional, so comparing with true also fails on an empty one, which
        // means the key could not be compared at all.
        EXPECT_EQ(f.keys.holds(schema, key, QLatin1String(c.on)), true);
        // Off gives the key back to the desktop's default.
        EXPECT_TRUE(finished(f.engine.setEnabled(false, *tweak)));
        EXPECT_FALSE(finished(f.engine.isEnabled(*tweak)));
        EXPECT_EQ(f.keys.holds(schema, key, QLatin1String(c.byDefault)), true);
    }

    // Changed elsewhere to another value: not on; a tweak without any key here never switches.
    ASSERT_TRUE(f.keys.write(QStringLiteral("org.gnome.shell.extensions.dash-to-dock"), QStringLiteral("animation-time"),
                             QStringLiteral("0.5")));
    // 0.5 is neither the "on" value 0.1 nor the default 0.2. A tweak thus counts as on only when
    // its key holds the wanted value, not whenever it differs from the default.
    EXPECT_FALSE(finished(f.engine.isEnabled(*tweakNamed(all, "dock.fastAnimation"))));
    // This tweak is in the full list but not among the available ones, so a caller can still hand
    // it to the engine. Switching it on must report failure and leave it reading as off.
    const TweakDefinition* path = tweakNamed(all, "finder.posixPathTitle");
    ASSERT_TRUE(path);
    EXPECT_FALSE(finished(f.engine.setEnabled(true, *path)));
    EXPECT_FALSE(finished(f.engine.isEnabled(*path)));
}

// GSettings itself ends the process when asked to open a schema that is not installed, so part of
// what is checked here is that these calls return at all.
TEST(HiddenTweaks, SettingsKeysRefuseMissingSchemasAndValuesOutsideTheKey)
{
    if (!useTweakSchemas())
        GTEST_SKIP() << "glib-compile-schemas is not installed (libglib2.0-bin)";
    GSettingsKeys keys;
    const QString dock = QStringLiteral("org.gnome.shell.extensions.dash-to-dock");
    EXPECT_FALSE(keys.hasKey(QStringLiteral("org.gnome.nautilus.preferences"), QStringLiteral("always-use-location-entry")));
    EXPECT_FALSE(keys.hasKey(dock, QStringLiteral("no-such-key")));
    // An empty optional, not false: "cannot be compared" is kept apart from "holds another value".
    EXPECT_EQ(keys.holds(QStringLiteral("org.quorvel.absent"), QStringLiteral("x"), QStringLiteral("true")), std::nullopt);
    EXPECT_FALSE(keys.write(QStringLiteral("org.quorvel.absent"), QStringLiteral("x"), QStringLiteral("true")));
    EXPECT_FALSE(keys.reset(QStringLiteral("org.quorvel.absent"), QStringLiteral("x")));
    // Outside the range, of another type, not a value at all: refused, the key unchanged.
    for (const char* bad : {"5.0", "'fast'", "true", "not a value"})
        EXPECT_FALSE(keys.write(dock, QStringLiteral("show-delay"), QLatin1String(bad))) << bad;
    // The schema allows 0 to 2, so 5.0 is refused although it is a valid double. After the four
    // refused writes the key must still read 0.25, which needs it to be at its default when the
    // test starts.
    EXPECT_EQ(keys.holds(dock, QStringLiteral("show-delay"), QStringLiteral("0.25")), true);
    // The quotes make this a string in GVariant text while the key is a double, so there is
    // nothing to compare and the answer is empty rather than false.
    EXPECT_EQ(keys.holds(dock, QStringLiteral("show-delay"), QStringLiteral("'fast'")), std::nullopt);
}

// Needs no schemas and so has no skip: the format goes through the Settings file in the fixture's
// folder and not through the desktop's keys.
TEST(HiddenTweaks, TheScreenshotFormatIsTheProgramsOwnSetting)
{
    TweaksFixture f;
    EXPECT_EQ(finished(f.engine.screenshotFormat()), ScreenshotFormat::png) << "never chosen";
    EXPECT_TRUE(finished(f.engine.setScreenshotFormat(ScreenshotFormat::jpg)));
    // Read from the settings directly, to pin down the stored text as well as what the engine
    // makes of it.
    EXPECT_EQ(f.settings.string(QStringLiteral("quorvel.screenshot.fileFormat")), QStringLiteral("jpg"));
    EXPECT_EQ(finished(f.engine.screenshotFormat()), ScreenshotFormat::jpg);
    // A format this machine cannot write is refused and the setting stays.
    EXPECT_FALSE(finished(f.engine.setScreenshotFormat(ScreenshotFormat::tiff)));
    EXPECT_EQ(finished(f.engine.screenshotFormat()), ScreenshotFormat::jpg);
    // Written past the engine, whose setter takes only its own enum, to imitate a value left in
    // the file by something else.
    f.settings.setValue(QStringLiteral("quorvel.screenshot.fileFormat"), QStringLiteral("bmp"));
    EXPECT_EQ(finished(f.engine.screenshotFormat()), ScreenshotFormat::png) << "an unknown text reads as PNG";

    EXPECT_EQ(label(ScreenshotFormat::tiff), QStringLiteral("TIFF"));
    // The raw value and the title shown to the user differ on purpose, so changing one must not
    // change the other.
    EXPECT_EQ(rawValue(TweakSection::finder), QStringLiteral("Finder"));
    EXPECT_EQ(localizedTitle(TweakSection::finder), QStringLiteral("Files")) << "user texts name this system's parts";
}

} // namespace
