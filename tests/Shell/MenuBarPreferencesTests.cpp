/*
 * Drives the menu bar preferences through real settings files, from loading to storing to telling
 * others. The fixture writes an ini file by hand, opens settings on it and builds the preferences
 * over these and a notification center of its own, whose posts it counts. The tests then compare
 * the values read back, the keys stored in the file, and the number of posts and Qt signals that
 * went out.
 */
#include "Quorvel/Shell/MenuBarPreferences.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Kinds = QSet<MetricKind>;

struct MenuBarPreferencesTest : ::testing::Test {
    MenuBarPreferencesTest()
    {
        center.observe(QLatin1String(MenuBarPreferences::changedNotification), &center,
                       [this](const QVariantMap&) { ++posts; });
    }

    // A settings file written by hand and read from disk (a path the settings
    // of this process have not seen, so nothing is served from memory).
    QString freshFile(const QByteArray& ini)
    {
        // The running number gives each file a path of its own, which matters because some tests
        // open several.
        const QString path = dir.filePath(QStringLiteral("quorvel-%1.conf").arg(++files));
        test::writeFile(path, "[General]\n" + ini + "\n");
        return path;
    }

    QTemporaryDir dir;
    NotificationCenter center;
    int posts = 0;
    int files = 0;
};

TEST_F(MenuBarPreferencesTest, FirstLaunchShowsTheProcessorAndWritesNothing)
{
    Settings settings(freshFile({}));
    MenuBarPreferences preferences(settings, center);
    EXPECT_EQ(preferences.selected(), Kinds{MetricKind::cpu});
    EXPECT_FALSE(preferences.showMiniBars());
    EXPECT_FALSE(preferences.showThermalAndPower());
    for (const char* key : {MenuBarPreferences::selectedKey, MenuBarPreferences::showMiniBarsKey,
                            MenuBarPreferences::showThermalAndPowerKey})
        EXPECT_FALSE(settings.hasStoredValue(QLatin1String(key))) << key;
    EXPECT_EQ(posts, 0);
}

TEST_F(MenuBarPreferencesTest, StoredValuesLoadByTheirForm)
{
    // A list keeps the names it knows and drops the others, so "memory, nothing" loads as memory.
    // A stored empty list stays empty, while a value of another form falls back to the processor,
    // as if the key were absent.
    const std::vector<std::pair<QByteArray, Kinds>> cases{
        {"menubarMetrics=memory, nothing", {MetricKind::memory}},
        {"menubarMetrics=@Invalid()", {}}, // how the file keeps an empty list
        {"menubarMetrics=disk, battery", {MetricKind::disk, MetricKind::battery}},
        {"menubarMetrics=memory", {MetricKind::cpu}}, // a single text is not a list
        {"menubarMetrics=3", {MetricKind::cpu}},
        {"menubarMetrics=@ByteArray(memory)", {MetricKind::cpu}},
    };
    for (const auto& [ini, expected] : cases) {
        Settings settings(freshFile(ini));
        MenuBarPreferences preferences(settings, center);
        EXPECT_EQ(preferences.selected(), expected) << ini.constData();
    }
    Settings flags(freshFile("menubarMiniBars=true\nmenubarThermalPower=1"));
    MenuBarPreferences preferences(flags, center);
    EXPECT_TRUE(preferences.showMiniBars());
    EXPECT_TRUE(preferences.showThermalAndPower());
    EXPECT_EQ(posts, 0);
}

TEST_F(MenuBarPreferencesTest, EverySelectionSurvivesTheSettingsFile)
{
    // The empty and the one-element selection are the delicate ones: memory written as a plain
    // text would load as the processor, as the table in the test before shows.
    for (const Kinds& selection : {Kinds{}, Kinds{MetricKind::memory}, Kinds{MetricKind::cpu, MetricKind::battery},
                                   Kinds{MetricKind::cpu, MetricKind::memory, MetricKind::network, MetricKind::battery}}) {
        const QString written = freshFile({});
        {
            // The inner scope destroys preferences and settings before the file is copied, so
            // neither can write to it any more.
            Settings settings(written);
            MenuBarPreferences preferences(settings, center);
            preferences.setSelected(selection);
            preferences.setShowMiniBars(true);
        }
        // Read back from the bytes on disk, as the next launch does.
        const QString copy = dir.filePath(QStringLiteral("copy-%1.conf").arg(++files));
        // A failed copy has to stop the test, since the rest would read settings from a file that
        // is not there.
        ASSERT_TRUE(QFile::copy(written, copy));
        Settings reread(copy);
        MenuBarPreferences loaded(reread, center);
        EXPECT_EQ(loaded.selected(), selection) << selection.size();
        EXPECT_TRUE(loaded.showMiniBars());
    }
}

TEST_F(MenuBarPreferencesTest, ChangesWriteAndPostOnlyWhenTheyChangeSomething)
{
    Settings settings(freshFile({}));
    MenuBarPreferences preferences(settings, center);
    QSignalSpy selectedSignals(&preferences, &MenuBarPreferences::selectedChanged);
    QSignalSpy barSignals(&preferences, &MenuBarPreferences::showMiniBarsChanged);

    // The first launch starts with the processor, so this toggle leaves an empty selection. It is
    // stored as such, which keeps it apart from an absent key that would load as the processor.
    preferences.toggle(MetricKind::cpu);
    EXPECT_EQ(preferences.selected(), Kinds{});
    EXPECT_TRUE(settings.hasStoredValue(QLatin1String(MenuBarPreferences::selectedKey)));
    preferences.toggle(MetricKind::cpu);
    EXPECT_EQ(preferences.selected(), Kinds{MetricKind::cpu});
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(selectedSignals.count(), 2);

    preferences.setSelected({MetricKind::cpu});
    preferences.setShowMiniBars(false);
    preferences.setShowThermalAndPower(false);
    EXPECT_EQ(posts, 2) << "assigning the current values posts nothing";
    EXPECT_EQ(barSignals.count(), 0);

    preferences.clearSelection();
    EXPECT_EQ(posts, 3);
    // Removing the key behind the object's back makes a write visible: had the second clearing
    // stored the empty selection again, the key would be back.
    settings.remove(QLatin1String(MenuBarPreferences::selectedKey));
    preferences.clearSelection();
    EXPECT_EQ(posts, 3) << "clearing an empty selection posts nothing";
    EXPECT_FALSE(settings.hasStoredValue(QLatin1String(MenuBarPreferences::selectedKey))) << "and writes nothing";
    // Two toggles and two clearings make four; assigning the same set above adds none.
    EXPECT_EQ(selectedSignals.count(), 4) << "but its observers hear of it";

    preferences.setShowThermalAndPower(true);
    EXPECT_EQ(posts, 4);
    EXPECT_TRUE(settings.boolValue(QLatin1String(MenuBarPreferences::showThermalAndPowerKey)));
}

} // namespace
} // namespace quorvel
