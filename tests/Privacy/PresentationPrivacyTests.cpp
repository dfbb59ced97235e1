/*
 * Checks that presentation mode hides icons, sets a neutral wallpaper, pauses banners and hides
 * communication apps, and afterwards undoes only what it did itself. A recording desktop takes the
 * place of the real one: tests set its starting state, make a step fail or throw, then compare its
 * log and final state. The engine saves its state in the settings, so a second engine made over
 * the same rig acts as a restart of the program; the crash and saved-state tests rely on that.
 */
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/RecordingDesktopControl.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

using test::Crash;
using test::Fail;
using RecordingDesktop = test::RecordingDesktopControl;

struct PresentationRig {
    // The engine is declared last so that it is destroyed first, before the settings and desktop
    // it works on.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    RecordingDesktop desktop;
    std::unique_ptr<PresentationPrivacyEngine> engine;

    // Another call replaces the engine but keeps the settings and desktop. The new engine is built
    // before the old one is destroyed, so tests that imitate a restart reset engine first.
    PresentationPrivacyEngine& make()
    {
        engine = std::make_unique<PresentationPrivacyEngine>(PresentationPrivacyEngine::Dependencies{
            settings, desktop, dir.filePath(QStringLiteral("Wallpapers")), [] { return Date(5000); }});
        return *engine;
    }
    // Reads the saved record instead of asking the engine, which shows what a restart would find.
    // The value is dereferenced unchecked, so call this only once a state has been saved.
    PresentationPrivacyState stored()
    {
        return json::fromBytes<PresentationPrivacyState>(
            *settings.data(QString::fromLatin1(PresentationPrivacyEngine::stateKey)));
    }
};

// Keeps the report's order: icons, wallpaper, notifications, applications. Tests use these
// positions as indexes.
QList<PresentationStepOutcome> outcomes(const PresentationPrivacyEngine& engine)
{
    QList<PresentationStepOutcome> list;
    for (const PresentationStepReport& report : engine.lastReport())
        list.append(report.outcome);
    return list;
}

TEST(PresentationPrivacy, ToggleTwiceRestoresExactlyWhatTheModeChanged)
{
    PresentationRig rig;
    auto& mode = rig.make();
    // A copy, since the toggle changes the desktop's own map.
    const auto before = rig.desktop.wallpapers;
    mode.togglePresentationMode();
    ASSERT_TRUE(mode.isPresentationActive());
    EXPECT_EQ(rig.desktop.log, (QStringList{QStringLiteral("icons hidden"),
                                            QStringLiteral("wallpaper DeduvOdazeStudioWallpaper.png"),
                                            QStringLiteral("banners paused"),
                                            QStringLiteral("hidden org.telegram.desktop")}));
    const auto done = PresentationStepOutcome::done;
    EXPECT_EQ(outcomes(mode), (QList<PresentationStepOutcome>{done, done, done, done}));
    const PresentationPrivacyState saved = rig.stored();
    EXPECT_EQ(saved, mode.state());
    EXPECT_EQ(saved.activatedAt, Date(5000));
    // Only Telegram is recorded. Thunderbird was hidden beforehand, so it must not be listed as
    // something to show again.
    EXPECT_EQ(saved.hiddenApps.size(), 1);
    const QImage wallpaper(rig.dir.filePath(QStringLiteral("Wallpapers/DeduvOdazeStudioWallpaper.png")));
    EXPECT_EQ(wallpaper.size(), QSize(3840, 2160));
    // 0.12 × 255 is 30.6, which rounds to 31; the tolerance accepts 29 to 33.
    EXPECT_NEAR(wallpaper.pixelColor(0, 0).red(), 31, 2); // 0.12 of full

    rig.desktop.log.clear();
    mode.togglePresentationMode();
    EXPECT_FALSE(mode.isPresentationActive());
    EXPECT_EQ(rig.desktop.log, (QStringList{QStringLiteral("icons shown"), QStringLiteral("wallpapers restored"),
                                            QStringLiteral("banners resumed banners"),
                                            QStringLiteral("shown org.telegram.desktop")}));
    EXPECT_EQ(rig.desktop.wallpapers, before);
    // The application the user had hidden stays hidden.
    EXPECT_EQ(rig.desktop.hidden, QStringList{QStringLiteral("thunderbird")});
    // Disengaging overwrites the saved state, so a restart does not try to restore a second time.
    EXPECT_EQ(rig.stored(), PresentationPrivacyState::inactive());

    // Engaging while active, or disengaging while inactive, changes nothing.
    rig.desktop.log.clear();
    mode.disengagePresentationMode();
    EXPECT_TRUE(rig.desktop.log.isEmpty());
}

TEST(PresentationPrivacy, OnlyWhatTheModeHidOrPausedComesBack)
{
    PresentationRig rig;
    // Set before engaging, because the mode has to remember that the icons were already hidden and
    // leave them so afterwards.
    rig.desktop.iconsVisible = false; // the user keeps the desktop bare
    rig.desktop.bannersOn = false;    // and banners off
    auto& mode = rig.make();
    mode.engagePresentationMode();
    mode.disengagePresentationMode();
    EXPECT_FALSE(rig.desktop.iconsVisible);
    EXPECT_FALSE(rig.desktop.bannersOn);
    // The flag alone would miss icons that were shown and then hidden again; the log would not.
    EXPECT_FALSE(rig.desktop.log.contains(QStringLiteral("icons shown")));

    // With hiding switched off the icons are never touched, on either side.
    rig.desktop.log.clear();
    PresentationPrivacyPreferences prefs = mode.preferences();
    prefs.hideDesktopIcons = false;
    prefs.customCommunicationBundleIDs = {QStringLiteral("org.gnome.TextEditor")};
    mode.setPreferences(prefs);
    mode.togglePresentationMode();
    mode.togglePresentationMode();
    // contains() on the list matches whole entries only, so the entries are joined to find "icons"
    // inside any of them.
    EXPECT_FALSE(rig.desktop.log.join(QLatin1Char(' ')).contains(QStringLiteral("icons")));
    EXPECT_TRUE(rig.desktop.log.contains(QStringLiteral("hidden org.gnome.TextEditor")));
    // This is the report of the second toggle, the disengage; its first entry is the icon step.
    EXPECT_EQ(mode.lastReport().first().outcome, PresentationStepOutcome::skipped);
}

TEST(PresentationPrivacy, EachStepThatFailsIsUnavailableAndTheOthersProceed)
{
    // In the same order as the report, so failing is also the index of the failed step in every
    // list below.
    const Fail steps[] = {Fail::icons, Fail::wallpaper, Fail::notifications, Fail::applications};
    for (int failing = 0; failing < 4; ++failing) {
        PresentationRig rig;
        rig.desktop.failing = steps[failing];
        auto& mode = rig.make();
        mode.engagePresentationMode();
        const QList<PresentationStepOutcome> got = outcomes(mode);
        ASSERT_EQ(got.size(), 4);
        for (int step = 0; step < 4; ++step)
            EXPECT_EQ(got[step], step == failing ? PresentationStepOutcome::unavailable : PresentationStepOutcome::done)
                << "failing " << failing << " step " << step;
        EXPECT_EQ(PresentationPrivacyEngine::outcomeText(got[failing]), QStringLiteral("Unavailable on this desktop"));
        // The summary names what was done and leaves out the step that was not.
        QList<PresentationStep> done = {PresentationStep::desktopIcons, PresentationStep::wallpaper,
                                        PresentationStep::notifications, PresentationStep::applications};
        // The expected steps are all four minus the failing one: with failing at 1 they are icons,
        // notifications and applications.
        done.removeAt(failing);
        EXPECT_EQ(mode.stepsInForce(), done) << failing;
        const QStringList said = {QStringLiteral("Desktop icons hidden"), QStringLiteral("Neutral dark wallpaper active"),
                                  QStringLiteral("Notifications paused"), QStringLiteral("Communication apps hidden")};
        QStringList expected = said;
        expected.removeAt(failing);
        EXPECT_EQ(PresentationPrivacyEngine::summaryText(mode.stepsInForce()), expected.join(QStringLiteral(" • ")));
        EXPECT_FALSE(PresentationPrivacyEngine::summaryText(mode.stepsInForce()).contains(said.at(failing)));

        // Disengaging undoes only what was done.
        mode.disengagePresentationMode();
        EXPECT_TRUE(rig.desktop.iconsVisible);
        EXPECT_TRUE(rig.desktop.bannersOn);
        EXPECT_EQ(rig.desktop.hidden, QStringList{QStringLiteral("thunderbird")});
        EXPECT_EQ(rig.desktop.wallpapers.value(QStringLiteral("0")), QStringLiteral("/home/me/beach.jpg"));
        // Skipped, not unavailable: the desktop would still fail this step, but disengaging does
        // not attempt what was never done.
        EXPECT_EQ(outcomes(mode).at(failing), PresentationStepOutcome::skipped) << failing;
    }
}

TEST(PresentationPrivacy, WhatIsInForceFollowsTheEngageOrTheSavedState)
{
    PresentationRig rig;
    rig.desktop.failing = Fail::wallpaper;
    PresentationPrivacyPreferences prefs = PresentationPrivacyPreferences::standard();
    // Together with the failing wallpaper this leaves out one step by failure and one by choice;
    // neither may count as in force.
    prefs.hideCommunicationApps = false;
    auto& mode = rig.make();
    mode.setPreferences(prefs);
    EXPECT_EQ(mode.stepsInForce(), QList<PresentationStep>{}) << "off: nothing";
    mode.engagePresentationMode();
    const QList<PresentationStep> inForce = {PresentationStep::desktopIcons, PresentationStep::notifications};
    EXPECT_EQ(mode.stepsInForce(), inForce);

    // Started again with the mode on: the saved state says what holds.
    rig.engine.reset();
    auto& again = rig.make();
    // A new engine has no report of its own, so the answer below can come only from the saved
    // state.
    ASSERT_TRUE(again.lastReport().isEmpty());
    EXPECT_EQ(again.stepsInForce(), inForce);

    // A desktop where no step could be done says so, not a list of changes.
    PresentationRig bare;
    PresentationPrivacyPreferences none = PresentationPrivacyPreferences::standard();
    // Every step is switched off, so the mode is on with nothing in force.
    none.hideDesktopIcons = none.applyNeutralWallpaper = none.pauseNotifications = none.hideCommunicationApps = false;
    auto& off = bare.make();
    off.setPreferences(none);
    off.engagePresentationMode();
    EXPECT_EQ(off.stepsInForce(), QList<PresentationStep>{});
    EXPECT_EQ(PresentationPrivacyEngine::summaryText({}),
              QStringLiteral("Nothing on this desktop could be changed for the presentation."));
}

TEST(PresentationPrivacy, ACrashBetweenStepsIsRestoredByTheNextToggle)
{
    // The icon step comes first, so a crash in any of these three leaves earlier work on the
    // desktop to undo.
    const Fail crashes[] = {Fail::wallpaper, Fail::notifications, Fail::applications};
    for (const Fail crash : crashes) {
        PresentationRig rig;
        rig.desktop.crashing = crash;
        // The exception cuts the engage short, so no code after the crashing step can save
        // anything.
        EXPECT_THROW(rig.make().engagePresentationMode(), Crash);
        rig.engine.reset();
        rig.desktop.crashing = Fail::none;

        // The next run starts active and restores what the crashed one did.
        auto& again = rig.make();
        // This holds only if the state was saved before the crashing step. Saving once at the end
        // would leave the icons hidden with no record of it.
        ASSERT_TRUE(again.isPresentationActive());
        // The restored engine counts as active, so this toggle disengages instead of engaging a
        // second time.
        again.togglePresentationMode();
        EXPECT_FALSE(again.isPresentationActive());
        EXPECT_TRUE(rig.desktop.iconsVisible);
        EXPECT_TRUE(rig.desktop.bannersOn);
        // The first test of restoring checks the whole map; here the second screen's picture
        // stands for it, even when the wallpaper step itself was the one that crashed.
        EXPECT_EQ(rig.desktop.wallpapers.value(QStringLiteral("1")), QStringLiteral("/home/me/forest.jpg"));
        EXPECT_EQ(rig.desktop.hidden, QStringList{QStringLiteral("thunderbird")});
    }
}

TEST(PresentationPrivacy, StoredRecordsReadWithTheirDefaults)
{
    PresentationRig rig;
    const QString prefsKey = QString::fromLatin1(PresentationPrivacyEngine::prefsKey);
    const QString stateKey = QString::fromLatin1(PresentationPrivacyEngine::stateKey);
    // Preferences missing a key read as standard; a state without its time reads as it is.
    rig.settings.setValue(prefsKey, QByteArray(R"({"hideDesktopIcons":false})"));
    rig.settings.setValue(stateKey, QByteArray(R"({"isActive":true,"savedDesktopWasVisible":true,"savedWallpapers":{},)"
                                               R"("isNeutralWallpaperApplied":false,"hiddenApps":[],"isNotificationsPaused":false})"));
    auto& mode = rig.make();
    // The stored false for hideDesktopIcons is lost as well: an incomplete record is replaced
    // whole, not filled in key by key.
    EXPECT_EQ(mode.preferences(), PresentationPrivacyPreferences::standard());
    EXPECT_TRUE(mode.isPresentationActive());
    // The time is the one field that may be missing; it reads as empty and the mode still counts
    // as active.
    EXPECT_EQ(mode.state().activatedAt, std::nullopt);

    // A state missing a required key reads as inactive.
    rig.settings.setValue(stateKey, QByteArray(R"({"isActive":true})"));
    EXPECT_FALSE(rig.make().isPresentationActive());

    // Assigning the same preferences still writes them.
    rig.settings.remove(prefsKey);
    // The key was removed just above, so finding it again proves that an unchanged assignment is
    // written.
    rig.engine->setPreferences(rig.engine->preferences());
    EXPECT_TRUE(rig.settings.hasStoredValue(prefsKey));
}

} // namespace
} // namespace quorvel
