/*
 * Checks the store that keeps the module switches and the onboarding flag in a settings file. Each
 * test gets its own temporary file, writes either through the settings or through the store, and
 * reads back through the other side or through a new store. Together they cover the defaults, the
 * reading of odd stored values, change signals and the presets.
 */
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using quorvel::FeatureVisibilityStore;
using quorvel::Settings;
using Switch = FeatureVisibilityStore::Switch;

namespace {

// The order of the members matters: settings takes its path from dir, so dir must be built first.
// Destruction runs the other way, so settings is gone before the folder is deleted.
struct FeatureVisibility : ::testing::Test {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
};

// The result follows the order of allSwitches, which the exact list comparison in the preset test
// depends on.
QList<Switch> switchesOn(const FeatureVisibilityStore& store)
{
    QList<Switch> on;
    for (Switch which : FeatureVisibilityStore::allSwitches)
        if (store.value(which))
            on.append(which);
    return on;
}

TEST_F(FeatureVisibility, FreshAccountShowsEveryModuleAndWritesNothing)
{
    const FeatureVisibilityStore store(settings);
    EXPECT_FALSE(store.hasCompletedOnboarding());
    // Nine modules are on by default; the onboarding flag is the switch that starts off. Reading
    // these defaults must not store them, which the loop below checks key by key.
    EXPECT_EQ(switchesOn(store).size(), 9);
    for (Switch which : FeatureVisibilityStore::allSwitches)
        EXPECT_FALSE(settings.hasStoredValue(FeatureVisibilityStore::key(which)));
    // The onboarding key has no "Module" part. Stored choices are found by these exact names, so a
    // changed key would lose them.
    EXPECT_EQ(FeatureVisibilityStore::key(Switch::showCleanerTab), QStringLiteral("Quorvel.Module.ShowCleanerTab"));
    EXPECT_EQ(FeatureVisibilityStore::key(Switch::hasCompletedOnboarding), QStringLiteral("Quorvel.HasCompletedOnboarding"));
}

TEST_F(FeatureVisibility, StoredValuesAreReadWithTheSettingsBooleanRules)
{
    // The number 0 reads as off, 1 and "YES" as on. Text that is no boolean reads as off too,
    // although the missing key would have meant on.
    settings.setValue(QStringLiteral("Quorvel.Module.ShowCleanerTab"), false);
    settings.setValue(QStringLiteral("Quorvel.Module.ShowWindowSnap"), 0);
    settings.setValue(QStringLiteral("Quorvel.Module.ShowQuickMirror"), QStringLiteral("garbage"));
    settings.setValue(QStringLiteral("Quorvel.Module.ShowScreenRecorder"), QStringLiteral("YES"));
    settings.setValue(QStringLiteral("Quorvel.HasCompletedOnboarding"), 1);
    const FeatureVisibilityStore store(settings);
    EXPECT_FALSE(store.showCleanerTab());
    EXPECT_FALSE(store.showWindowSnap());
    EXPECT_FALSE(store.showQuickMirror());
    EXPECT_TRUE(store.showScreenRecorder());
    EXPECT_TRUE(store.hasCompletedOnboarding());
}

TEST_F(FeatureVisibility, WritesGoThroughAndOnlyRealChangesNotify)
{
    FeatureVisibilityStore store(settings);
    QSignalSpy spy(&store, &FeatureVisibilityStore::switchChanged);
    // The second, equal write must not signal again, hence the count of one.
    store.setShowCleanerTab(false);
    store.setShowCleanerTab(false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Switch>(), Switch::showCleanerTab);
    EXPECT_EQ(spy.at(0).at(1).toBool(), false);
    EXPECT_TRUE(settings.hasStoredValue(QStringLiteral("Quorvel.Module.ShowCleanerTab")));
    EXPECT_FALSE(settings.boolValue(QStringLiteral("Quorvel.Module.ShowCleanerTab")));

    // An equal write is still stored (the key now exists even though nothing changed).
    store.setShowWindowSnap(true);
    // The module was already on by default, so the count stays at one.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(settings.hasStoredValue(QStringLiteral("Quorvel.Module.ShowWindowSnap")));

    // Survives a restart.
    EXPECT_FALSE(FeatureVisibilityStore(settings).showCleanerTab());

    // Another settings file is another user: it sees none of this.
    QTemporaryDir otherDir;
    Settings other(otherDir.filePath(QStringLiteral("quorvel.conf")));
    EXPECT_TRUE(FeatureVisibilityStore(other).showCleanerTab());
}

TEST_F(FeatureVisibility, PresetsLeaveOnboardingAlone)
{
    FeatureVisibilityStore store(settings);
    store.setHasCompletedOnboarding(true);
    store.applyCorePreset();
    // Comparing the whole list also proves that the other modules were switched off.
    EXPECT_EQ(switchesOn(store), (QList<Switch>{Switch::hasCompletedOnboarding, Switch::showQuickTogglesTab,
                                                Switch::showCleanerTab, Switch::showPrivacyShields}));
    store.enableAllModules();
    // Nine modules plus the onboarding flag set above.
    EXPECT_EQ(switchesOn(store).size(), 10);
    // The earlier preset left a set flag on; this one must leave a cleared flag off.
    store.setHasCompletedOnboarding(false);
    store.applyCorePreset();
    EXPECT_FALSE(store.hasCompletedOnboarding());
}

} // namespace
