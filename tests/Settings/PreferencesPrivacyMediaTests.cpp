// The Privacy and Media & Keys tabs over their real engines, offscreen: the
// permission rows over an injected probe and clock, the session probe's
// answers for X11 and Wayland, presentation mode's switches, the shortcut
// rows over in-memory key grabs, and compression over the store with
// injected codec capabilities. Ends with a contact sheet of both tabs.
#include "Quorvel/Settings/PreferencesMediaKeysSections.h"
#include "Quorvel/Settings/PreferencesPrivacySections.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Settings/SessionPermissionProbe.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/HotKeyRecorderField.h"
#include "tests/Settings/EveryPreferencesEngine.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeHotKeyBackend.h"
#include "tests/support/IdleShortcutHandlers.h"
#include "tests/support/FakePortalSettings.h"
#include "tests/support/FakeScreenCastPortal.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QApplication>
#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Kind = PermissionState::Kind;
using test::FakeHotKeyBackend;

using test::InertPresentationDesktop;

// Timers on a clock the test moves.
class PermissionClock {
public:
    // The window and its sections get this in place of real timers, so the probe's deadline passes
    // only when a test calls advance().
    std::function<void(QObject*, int, std::function<void()>)> after()
    {
        // Nothing runs from here, not even a wait of 0 ms: a callback needs a later call of
        // advance(), so setting a timer has no effect on the code that sets it.
        return [this](QObject* context, int ms, std::function<void()> run) {
            m_pending.append({QPointer<QObject>(context), m_now + ms, std::move(run)});
        };
    }
    // Runs everything due up to the new time. A callback may set another timer, and one that is
    // already due then runs in the same call.
    void advance(int ms)
    {
        m_now += ms;
        for (qsizetype i = 0; i < m_pending.size();) {
            if (m_pending[i].due > m_now) {
                ++i;
                continue;
            }
            // Removed first and run afterwards, since the callback can add to the list that is
            // being walked.
            Pending due = m_pending.takeAt(i);
            if (due.context)
                due.run();
        }
    }

private:
    struct Pending {
        // A guarded pointer, so a wait that belongs to a destroyed section is dropped and does not
        // call into freed memory.
        QPointer<QObject> context;
        qint64 due;
        std::function<void()> run;
    };
    qint64 m_now = 0;
    QList<Pending> m_pending;
};

// Describes an invented computer: the image types it can write and whether it can encode HEVC. The
// tests thus do not depend on the codecs installed where they run.
MediaCodecCapabilities codecCapabilitiesOf(QStringList types, bool hevc)
{
    MediaCodecCapabilities capabilities;
    for (const QString& type : types)
        capabilities.writableImageTypes.insert(type);
    capabilities.supportsHEVCEncode = hevc;
    return capabilities;
}

// The managers refer to the members declared above them, for example `hotKeys` to `backend`, so
// the order of declaration is also the order of life. The probes and screen requests are stored as
// open callbacks, which lets a test look at the state in between, answer late or not answer.
class PrivacyMediaTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    ColorSchemeSource scheme{ColorScheme::light};
    PermissionClock clock;
    InertPresentationDesktop desktop;
    std::unique_ptr<PresentationPrivacyEngine> presentation;
    FakeHotKeyBackend backend;
    GlobalHotKeyManager hotKeys{backend};
    NotificationCenter notifications;
    std::unique_ptr<GlobalShortcutsController> shortcuts;
    std::unique_ptr<MediaCompressionPreferencesStore> compression;
    // The probe: each ask is kept until the test answers it.
    QList<std::function<void(PermissionStates)>> probes;
    // Held like the probes: the request counts as open until the test takes the callback out and
    // calls it.
    QList<std::function<void(bool)>> screenRequests;
    // The confirmation: what was asked, and the answer.
    QStringList asked;
    // Yes unless a test says otherwise. It is read at the moment of asking, so it can be changed
    // between two clicks.
    bool answer = true;

    void SetUp() override
    {
        // Uses an inert desktop, a folder inside the temporary one and a fixed time, so no test
        // touches the real wallpaper or depends on the date.
        presentation = std::make_unique<PresentationPrivacyEngine>(PresentationPrivacyEngine::Dependencies{
            settings, desktop, dir.filePath(QStringLiteral("Wallpapers")), [] { return Date(5000); }});
        shortcuts = std::make_unique<GlobalShortcutsController>(GlobalShortcutsController::Dependencies{
            &settings, &hotKeys, nullptr, test::idleShortcutHandlers()});
        // The generous default: HEIC, WebP, JPEG and HEVC. Tests about something not installed
        // call makeCompression again with less.
        makeCompression(codecCapabilitiesOf({QStringLiteral("public.heic"), QStringLiteral("org.webmproject.webp"),
                                        QStringLiteral("public.jpeg")},
                                       true));
    }

    // Replaces the store but not the settings, so the new one finds what the old one saved.
    // Sections hold the old store by reference and have to be gone first, and services() must be
    // called afterwards.
    void makeCompression(const MediaCodecCapabilities& capabilities)
    {
        compression = std::make_unique<MediaCompressionPreferencesStore>(settings, capabilities);
    }

    // Lends the fixture's engines as they are at this moment. What a test wants to differ, such as
    // the wizard, it sets on the returned copy before it builds a section.
    PreferencesServices services()
    {
        PreferencesServices s;
        s.settings = &settings;
        s.colorScheme = &scheme;
        s.after = clock.after();
        s.presentation = presentation.get();
        s.shortcuts = shortcuts.get();
        s.compression = compression.get();
        // Knows two programs and gives an empty name for any other, which stands for a program
        // that is not installed.
        s.applicationName = [](const QString& id) {
            return id == QStringLiteral("org.telegram.desktop") ? QStringLiteral("Telegram Desktop")
                : id == QStringLiteral("org.mozilla.Thunderbird") ? QStringLiteral("Thunderbird")
                                                                    : QString();
        };
        // Only stores the callback and ignores the context object. A callback left over from a
        // destroyed section therefore stays in the list, and the test has to drop it and not call
        // it.
        s.probePermissions = [this](QObject*, std::function<void(PermissionStates)> done) {
            probes.append(std::move(done));
        };
        s.requestScreenRecording = [this](QObject*, std::function<void(bool)> done) {
            screenRequests.append(std::move(done));
        };
        // Question and detail are joined by a bar, so one comparison covers both texts.
        s.confirm = [this](QWidget*, const QString& question, const QString& detail, const QString&) {
            asked.append(question + QLatin1Char('|') + detail);
            return answer;
        };
        return s;
    }

    // Reads the saved JSON past the store, to show that a change has really reached the settings.
    // When nothing is stored, the result is an empty object, whose values read as false or empty.
    QJsonObject storedCompression() const
    {
        return QJsonDocument::fromJson(
                   settings.string(QString::fromLatin1(MediaCompressionPreferencesStore::settingsKey)).value_or(QString()).toUtf8())
            .object();
    }
};

// --- Permissions ---

TEST(SessionPermissionProbe, AnswersForX11AndWaylandSessions)
{
    // This check returns a reason when something is wrong and nothing when all is well, so the
    // empty optional of the second one means that a window manager is running.
    const auto noWindowManager = [] { return std::optional<QString>(QStringLiteral("No window manager is running.")); };
    const auto windowManager = [] { return std::optional<QString>(); };
    // Each row leaves the check for the other kind of session empty, so the probe has to choose
    // between X11 and Wayland before it asks. In the last row a token exists but no portal does,
    // and the answer is still "unavailable": the portal counts before the token.
    const struct {
        const char* name;
        SessionFacts facts;
        Kind accessibility;
        Kind screen;
        const char* screenDetail;
    } cases[] = {
        {"X11 with a window manager", {false, windowManager, {}, false}, Kind::granted, Kind::granted, ""},
        {"X11 without one", {false, noWindowManager, {}, false}, Kind::notGranted, Kind::granted, ""},
        {"Wayland, portal and token", {true, {}, [] { return true; }, true}, Kind::unavailable, Kind::granted, ""},
        {"Wayland, portal, no token", {true, {}, [] { return true; }, false}, Kind::unavailable, Kind::notGranted,
         "The desktop asks once which screen Quorvel may record."},
        {"Wayland, no portal", {true, {}, [] { return false; }, true}, Kind::unavailable, Kind::unavailable,
         "Unavailable (no screen-sharing portal)."},
    };
    for (const auto& c : cases) {
        const PermissionStates states = probeSessionPermissions(c.facts);
        EXPECT_EQ(states.accessibility.kind, c.accessibility) << c.name;
        EXPECT_EQ(states.screenRecording.kind, c.screen) << c.name;
        EXPECT_EQ(states.screenRecording.detail, QString::fromUtf8(c.screenDetail)) << c.name;
    }
    // The window manager's reason has to reach the row unchanged, as the user's only hint at what
    // is missing.
    EXPECT_EQ(probeSessionPermissions({false, noWindowManager, {}, false}).accessibility.detail,
              QStringLiteral("No window manager is running."));
    EXPECT_TRUE(probeSessionPermissions({true, {}, [] { return true; }, true})
                    .accessibility.detail.startsWith(QStringLiteral("Unavailable on Wayland")));
}

// Asked away from the main thread, as the program asks, while this thread serves the stand-in.
bool portalFoundBy(const QDBusConnection& client)
{
    QFuture<bool> found = QtConcurrent::run([client] { return PortalScreenCast::isOffered(client); });
    test::waitUntil([&] { return found.isFinished(); }, 30000);
    // The result is read only once the future has finished, because result() would otherwise block
    // with no limit. Running out of time counts as "not found".
    return found.isFinished() && found.result();
}

TEST(SessionPermissionProbe, FindsTheScreenCastPortalOnlyWhereOneIsOffered)
{
    // A connection that was never made has to give a plain no at once, without needing a bus.
    EXPECT_FALSE(PortalScreenCast::isOffered(QDBusConnection(QStringLiteral("not connected"))));
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Two connections to one private bus: one asks, the other plays the desktop. The real session
    // bus, and any portal on it, stays out of the test.
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("probe-client"));
    QDBusConnection desktop = QDBusConnection::connectToBus(bus.address(), QStringLiteral("probe-desktop"));
    ASSERT_TRUE(client.isConnected() && desktop.isConnected());
    EXPECT_FALSE(portalFoundBy(client)) << "no portal on the bus";
    test::FakePortalSettings settingsOnly;
    // The usual portal path and service name, but without the screen cast interface. It shows that
    // the name alone is not enough for a yes.
    ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settingsOnly,
                                       QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(desktop.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    EXPECT_FALSE(portalFoundBy(client)) << "a portal without screen casting";
    desktop.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    test::FakeScreenCastPortal cast(desktop, -1);
    ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &cast,
                                       QDBusConnection::ExportAdaptors));
    EXPECT_TRUE(portalFoundBy(client));
    // Qt keeps connections by name for the whole process; letting them go frees the names for
    // another run of this test.
    QDBusConnection::disconnectFromBus(QStringLiteral("probe-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("probe-desktop"));
}

TEST_F(PrivacyMediaTest, PermissionRowsCheckThenShowTheStateOrUnknownPastTheDeadline)
{
    EXPECT_FALSE(PermissionsSection(services()).wizardButton()) << "no wizard, no row";
    // The section in the line above was a temporary and is already gone. Its unanswered callback
    // is dropped here, so that the count and takeFirst below mean the new section.
    probes.clear();
    PreferencesServices withWizard = services();
    int wizards = 0;
    // Set before the section is built, since the section above, built without it, has no button at
    // all.
    withWizard.showSetupWizard = [&] { ++wizards; };
    PermissionsSection section(withWizard);
    section.wizardButton()->click();
    EXPECT_EQ(wizards, 1);
    // One ask, made when the section was built; opening the wizard does not add another.
    ASSERT_EQ(probes.size(), 1);
    // The argument picks the row: false reads accessibility, true reads screen recording.
    EXPECT_EQ(section.statusText(false), QStringLiteral("Checking…"));
    EXPECT_EQ(section.statusText(true), QStringLiteral("Checking…"));
    // The states come in the order accessibility, screen recording. Taking the callback out as it
    // is called leaves the list empty, so the next ask can be counted from zero.
    probes.takeFirst()({{Kind::granted, {}}, {Kind::granted, {}}});
    EXPECT_EQ(section.statusText(false), QStringLiteral("Granted"));
    EXPECT_EQ(section.accessibilityRow()->tint(), PreferencesTint::green);
    EXPECT_FALSE(section.requestButton()->isVisibleTo(&section));

    // Refresh asks again; a probe that never answers reads "Unknown" at its deadline.
    section.refreshButton()->click();
    ASSERT_EQ(probes.size(), 1);
    EXPECT_EQ(section.statusText(true), QStringLiteral("Checking…"));
    // One millisecond short of the deadline, then exactly on it: the row may not give up early and
    // must give up on time.
    clock.advance(PermissionsSection::probeDeadlineMs - 1);
    EXPECT_EQ(section.statusText(true), QStringLiteral("Checking…"));
    clock.advance(1);
    EXPECT_EQ(section.statusText(true), QStringLiteral("Unknown"));
    EXPECT_EQ(section.screenRecordingRow()->tint(), PreferencesTint::orange);
    // The late answer still shows; an answer to an earlier ask never does.
    auto late = probes.takeFirst();
    // Starts a newer ask while the answer to the one before is still in the test's hands, which
    // makes that answer outdated when it is given in the next line.
    section.refresh();
    late({{Kind::notGranted, {}}, {Kind::notGranted, {}}});
    EXPECT_EQ(section.statusText(false), QStringLiteral("Checking…"));
}

TEST_F(PrivacyMediaTest, OnWaylandRequestOpensTheDialogueAndTheRowsAreReadAgainOnActivation)
{
    PreferencesWindow window(services());
    window.selectTab(PreferencesTab::privacy);
    window.show();
    auto* section = qobject_cast<PermissionsSection*>(window.section(PreferencesSectionID::macPermissions));
    ASSERT_TRUE(section);
    ASSERT_FALSE(probes.isEmpty());
    // Building and showing the window can ask more than once, and only the newest ask still
    // counts, so the last callback is answered. The older ones are then cleared, so that later
    // counts start from zero.
    probes.takeLast()({{Kind::unavailable, QStringLiteral("Unavailable on Wayland")},
                       {Kind::notGranted, QStringLiteral("The desktop asks once which screen Quorvel may record.")}});
    probes.clear();
    EXPECT_TRUE(section->requestButton()->isVisibleTo(section));
    EXPECT_TRUE(section->accessibilityRow()->subtitle().contains(QStringLiteral("Unavailable on Wayland")));
    section->requestButton()->click();
    ASSERT_EQ(screenRequests.size(), 1);
    // The dialogue is still open at this point, because its callback is only stored. The disabled
    // button keeps a second click from opening another.
    EXPECT_FALSE(section->requestButton()->isEnabled());
    // A yes from the dialogue is not shown directly: it makes the section probe again, and the row
    // changes only with that answer.
    screenRequests.takeFirst()(true);
    ASSERT_EQ(probes.size(), 1) << "read again once the dialogue answered";
    probes.takeFirst()({{Kind::unavailable, {}}, {Kind::granted, {}}});
    EXPECT_EQ(section->statusText(true), QStringLiteral("Granted"));
    EXPECT_FALSE(section->requestButton()->isVisibleTo(section));

    // Coming back to the window (after granting elsewhere) reads the states again.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers before it returns, so the new ask can be counted in the next line without
    // waiting.
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(probes.size(), 1);
    EXPECT_EQ(section->statusText(true), QStringLiteral("Checking…"));
}

// --- Presentation ---

TEST_F(PrivacyMediaTest, PresentationSwitchesChangeOneFieldAndKeepTheUsersOwnPrograms)
{
    PresentationPrivacyPreferences start;
    // One program that the name lookup knows and one that it does not, so the footer texts below
    // can show that unknown ones are left out.
    start.customCommunicationBundleIDs = {QStringLiteral("org.mozilla.Thunderbird"), QStringLiteral("my.chat")};
    presentation->setPreferences(start);
    PresentationPrivacySection section(services());
    for (SwitchToggle* box : {section.hideIconsSwitch(), section.wallpaperSwitch(), section.notificationsSwitch(),
                           section.applicationsSwitch()})
        EXPECT_TRUE(box->isChecked());
    section.notificationsSwitch()->click();
    section.hideIconsSwitch()->click();
    EXPECT_FALSE(presentation->preferences().pauseNotifications);
    EXPECT_FALSE(presentation->preferences().hideDesktopIcons);
    EXPECT_TRUE(presentation->preferences().applyNeutralWallpaper);
    // The section shows no editor for this list here, so the switches must carry it along
    // untouched when they save their one field.
    EXPECT_EQ(presentation->preferences().customCommunicationBundleIDs, start.customCommunicationBundleIDs);
    // A change made elsewhere shows, and the next switch keeps it.
    PresentationPrivacyPreferences elsewhere = presentation->preferences();
    elsewhere.customCommunicationBundleIDs.append(QStringLiteral("late.chat"));
    elsewhere.hideDesktopIcons = true;
    presentation->setPreferences(elsewhere);
    EXPECT_TRUE(section.hideIconsSwitch()->isChecked());
    // The switch has to start from the engine's current preferences. Had the section saved a copy
    // from its own beginning, "late.chat" would be lost and the list would hold two entries, not
    // three.
    section.wallpaperSwitch()->click();
    EXPECT_EQ(presentation->preferences().customCommunicationBundleIDs.size(), 3);
    // A fresh engine reads what was saved.
    PresentationPrivacyEngine again({settings, desktop, dir.filePath(QStringLiteral("Wallpapers")), [] { return Date(1); }});
    // A second engine over the same settings stands for the next start of the program; comparing
    // whole preferences covers fields that have no switch.
    EXPECT_EQ(again.preferences(), presentation->preferences());

    // The installed programs by their names, and the live shortcut in the footer.
    EXPECT_EQ(section.applicationsRow()->subtitle(), QStringLiteral("Hides Telegram Desktop, Thunderbird while presenting."));
    EXPECT_EQ(section.footer(), QStringLiteral("Trigger with Super+Ctrl+Alt+P or from the Quick Toggles menu."));
    // setCombo returns the reason for a refusal, so a false result means that the combination was
    // accepted. Key 35 with these modifiers is the Ctrl+Shift+P that the footer shows next.
    ASSERT_FALSE(shortcuts->setCombo(KeyCombo{35, KeyCombo::controlMask | KeyCombo::shiftMask},
                                     HotKeyAction::presentationPrivacy));
    EXPECT_EQ(section.footer(), QStringLiteral("Trigger with Ctrl+Shift+P or from the Quick Toggles menu."));
}

// --- Keyboard shortcuts ---

TEST_F(PrivacyMediaTest, RecordingARowLetsTheGrabsGoAndARefusedCombinationKeepsTheOldOne)
{
    KeyboardShortcutsSection section(services());
    EXPECT_EQ(section.field(HotKeyAction::micMute)->shownText(), QStringLiteral("Ctrl+Alt+M"));
    EXPECT_EQ(section.field(HotKeyAction::snapLeftHalf)->shownText(), QStringLiteral("Ctrl+Alt+Left"));
    EXPECT_EQ(section.field(HotKeyAction::clipboardVault)->shownText(), QStringLiteral("Super+Shift+V"));
    // One grab for each of the nineteen shortcuts; the recording below has to release and restore
    // exactly this number.
    EXPECT_EQ(backend.held.size(), 19);

    HotKeyRecorderField* screenshot = section.field(HotKeyAction::takeScreenshot);
    // Starts recording. A grabbed combination would go to its shortcut and not to the field, so
    // the grabs are released for that time.
    screenshot->button()->click();
    EXPECT_TRUE(screenshot->isRecording());
    EXPECT_TRUE(backend.held.isEmpty()) << "no shortcut fires while one is recorded";
    // Pressing the Lock Screen keys records them here (refused: Lock Screen holds them); nothing locks.
    QKeyEvent lock(QEvent::KeyPress, Qt::Key_L, Qt::AltModifier | Qt::MetaModifier, 46, 0, 0);
    QApplication::sendEvent(screenshot, &lock);
    EXPECT_FALSE(screenshot->isRecording());
    EXPECT_EQ(backend.held.size(), 19) << "the grabs are back";
    // A refused combination leaves the old one in place, in the controller as well as in the
    // field's text.
    EXPECT_EQ(shortcuts->combo(HotKeyAction::takeScreenshot), hotkey_actions::defaultCombo(HotKeyAction::takeScreenshot));
    EXPECT_EQ(screenshot->shownText(), QStringLiteral("Super+Alt+S"));
    EXPECT_EQ(screenshot->shownStatus(), QStringLiteral("Already used by “Lock Screen”"));

    // Another program's combination reads "In use by another application".
    const KeyCombo taken = *HotKeyRecorderField::comboFromKeyPress(38, Qt::ControlModifier | Qt::AltModifier);
    // From here on the fake backend refuses this combination, as if another program held it.
    // Quorvel's own list has no conflict, so the refusal can only come from the attempt to grab
    // it.
    backend.heldElsewhere.append(taken);
    screenshot->button()->click();
    // The 38 is the native scan code, the same number that comboFromKeyPress gets above, so both
    // describe one combination.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, 38, 0, 0);
    QApplication::sendEvent(screenshot, &press);
    EXPECT_EQ(screenshot->shownStatus(), QStringLiteral("In use by another application"));
    EXPECT_EQ(shortcuts->combo(HotKeyAction::takeScreenshot), hotkey_actions::defaultCombo(HotKeyAction::takeScreenshot));

    // A free one is taken, bound and stored.
    screenshot->button()->click();
    QKeyEvent free(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier | Qt::MetaModifier, 38, 0, 0);
    QApplication::sendEvent(screenshot, &free);
    EXPECT_EQ(screenshot->shownText(), QStringLiteral("Super+Alt+A"));
    // The success also has to clear the refusal left by the attempt before.
    EXPECT_TRUE(screenshot->shownStatus().isEmpty());
    EXPECT_TRUE(backend.held.contains(*HotKeyRecorderField::comboFromKeyPress(38, Qt::AltModifier | Qt::MetaModifier)));
}

TEST_F(PrivacyMediaTest, ResetAllAsksNamingTheChangedShortcutsThenBindsAllNineteen)
{
    KeyboardShortcutsSection section(services());
    // Two shortcuts are moved to free combinations; an empty result again means accepted. The
    // question below has to name this number.
    ASSERT_FALSE(shortcuts->setCombo(KeyCombo{30, KeyCombo::optionMask | KeyCombo::commandMask},
                                     HotKeyAction::takeScreenshot));
    ASSERT_FALSE(shortcuts->setCombo(KeyCombo{11, KeyCombo::optionMask | KeyCombo::commandMask}, HotKeyAction::pin));
    EXPECT_EQ(section.changedCount(), 2);

    answer = false;
    section.resetButton()->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Reset all shortcuts to their defaults?|The 2 shortcuts you changed go back "
                                       "to their defaults."));
    EXPECT_EQ(section.changedCount(), 2) << "declined: nothing changes";

    answer = true;
    // Emptied so that only the grabs made by the reset are counted below.
    backend.grabBatches.clear();
    EXPECT_TRUE(section.resetAll());
    EXPECT_EQ(section.changedCount(), 0);
    EXPECT_EQ(section.field(HotKeyAction::takeScreenshot)->shownText(), QStringLiteral("Super+Alt+S"));
    EXPECT_EQ(backend.held.size(), 19);
    // A single batch of nineteen: the reset binds everything in one go, and also the seventeen
    // that had not changed.
    EXPECT_EQ(backend.grabBatches, QList<qsizetype>{19});
    // With nothing changed the question is still asked, but its detail says that the shortcuts are
    // bound again, which can help after another program has let go of one.
    section.resetAll();
    EXPECT_TRUE(asked.last().endsWith(QStringLiteral("Every shortcut already uses its default; each is bound again.")));
}

TEST_F(PrivacyMediaTest, OnWaylandEveryShortcutRowSaysSo)
{
    backend.unavailable = QStringLiteral("Unavailable on Wayland");
    // Released first, so that registerAll has to try each one again and runs into the refusal set
    // above. The section is built afterwards and reads the result.
    for (HotKeyAction action : hotkey_actions::all())
        hotKeys.unregister(hotkey_actions::hotKeyID(action));
    shortcuts->registerAll();
    KeyboardShortcutsSection section(services());
    for (HotKeyAction action : hotkey_actions::all())
        EXPECT_EQ(section.field(action)->shownStatus(), QStringLiteral("Unavailable on Wayland"))
            << hotkey_actions::rawValue(action).toStdString();
}

// --- Compression ---

TEST(ImageCompressionSection, TheCaptionTruncatesThePercentage)
{
    // In binary floating point 0.58 × 100 comes out just under 58, so cutting off the fraction
    // gives 57, where rounding would give 58. The other three values come out whole.
    const struct {
        double quality;
        const char* percent;
    } cases[] = {{0.58, "57"}, {0.82, "82"}, {0.4, "40"}, {1.0, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(ImageCompressionSection::qualityCaption(c.quality),
                  QStringLiteral("Quality %1% — 82% is where screen text stays crisp.").arg(QLatin1String(c.percent)))
            << c.quality;
    // Thirty steps cover 0.4 to 1.0, so one step is 0.02; 0.82 is step 21 and has to come back as
    // 0.82.
    EXPECT_EQ(ImageCompressionSection::sliderPosition(0.4), 0);
    EXPECT_EQ(ImageCompressionSection::sliderPosition(1.0), 30);
    EXPECT_DOUBLE_EQ(ImageCompressionSection::sliderQuality(ImageCompressionSection::sliderPosition(0.82)), 0.82);
}

TEST_F(PrivacyMediaTest, ImageCompressionOffersTheWritableFormatsAndWritesEveryChangeAtOnce)
{
    // Replaces the store from SetUp before a section refers to it. HEIC is left out, so the picker
    // must be shorter than the full list.
    makeCompression(codecCapabilitiesOf({QStringLiteral("org.webmproject.webp"), QStringLiteral("public.jpeg")}, false));
    ImageCompressionSection section(*compression);
    EXPECT_FALSE(section.compressSwitch()->isChecked());
    EXPECT_FALSE(section.detailRows()->isVisibleTo(&section));
    EXPECT_TRUE(section.footer().contains(QStringLiteral("at least 10%")));
    QStringList offered;
    for (int i = 0; i < section.formatPicker()->count(); ++i)
        offered.append(section.formatPicker()->itemText(i));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("WebP"), QStringLiteral("JPEG")})) << "no HEIC encoder, no HEIC";

    section.compressSwitch()->click();
    EXPECT_TRUE(section.detailRows()->isVisibleTo(&section));
    // Read from the saved settings right after the click; there is no button to save and no delay.
    EXPECT_TRUE(storedCompression().value(QStringLiteral("compressScreenshotsAutomatically")).toBool());
    // Setting the index moves the box but does not send `activated`, which QComboBox keeps for the
    // user's choices. The section listens to that signal, so the next line sends it.
    section.formatPicker()->setCurrentIndex(1);
    emit section.formatPicker()->activated(1);
    EXPECT_EQ(compression->imageFormat(), ImageCompressionFormat::jpeg);
    EXPECT_EQ(storedCompression().value(QStringLiteral("imageFormat")).toString(), QStringLiteral("jpeg"));
    EXPECT_EQ(section.formatNote()->text(), compatibilityNote(ImageCompressionFormat::jpeg));
    // Step 10 is 0.4 + 10 × 0.02 = 0.6. The comparison allows a tiny difference, because such sums
    // are not exact in floating point.
    section.qualitySlider()->setValue(10);
    EXPECT_NEAR(compression->imageQuality(), 0.6, 1e-9);
    EXPECT_NEAR(storedCompression().value(QStringLiteral("imageQuality")).toDouble(), 0.6, 1e-9);
    // A stored 0.58 (from another copy, or an older one) is captioned 57%.
    compression->setImageQuality(0.58);
    // (0.58 − 0.4) ÷ 0.02 falls a hair below 9 in floating point, so the slider's position has to
    // be rounded, while the caption for the same value is cut off at 57.
    EXPECT_EQ(section.qualitySlider()->value(), 9);
    EXPECT_EQ(section.qualityCaptionLabel()->text(), QStringLiteral("Quality 57% — 82% is where screen text stays crisp."));
}

// No format can be written: the note says no encoder is installed, or, when
// the media module's package is missing, which package to install.
TEST_F(PrivacyMediaTest, ImageCompressionWithoutAnEncoderSaysWhatToInstall)
{
    // No types at all: the picker stays empty and the note takes over the job of explaining why.
    makeCompression(codecCapabilitiesOf({}, false));
    ImageCompressionSection none(*compression);
    EXPECT_EQ(none.formatPicker()->count(), 0);
    EXPECT_EQ(none.formatNote()->text(), QStringLiteral("No image encoder is installed on this computer."));
    const QString install = QStringLiteral("Install quorvel-media to save pictures as HEIC, AVIF, WebP or JPEG.");
    // The second argument replaces the general note, since a missing package is something the user
    // can put right.
    ImageCompressionSection notInstalled(*compression, install);
    EXPECT_EQ(notInstalled.formatNote()->text(), install);
}

TEST_F(PrivacyMediaTest, RecordingsOfferHEVCOnlyWithAnEncoderAndShowTheLevelWhileCompressing)
{
    {
        // Lives in its own block because it refers to the store that is replaced below; it has to
        // be gone by then.
        RecordingsSection section(*compression);
        EXPECT_EQ(section.codecPicker()->count(), 2);
        EXPECT_TRUE(section.codecPicker()->isEnabled());
        EXPECT_EQ(section.codecPicker()->currentText(), QStringLiteral("H.264"));
        EXPECT_FALSE(section.presetRow()->isVisibleTo(&section));
        EXPECT_TRUE(section.keepOriginalsSwitch()->isChecked());
        section.keepOriginalsSwitch()->click();
        EXPECT_FALSE(compression->keepOriginals());
        section.compressSwitch()->click();
        EXPECT_TRUE(section.presetRow()->isVisibleTo(&section));
        // Row 1 is HEVC. The choice is stored, and the second half of the test relies on it.
        emit section.codecPicker()->activated(1);
        EXPECT_EQ(compression->recordingCodec(), RecordingCodec::hevc);
    }
    // A new store over the same settings on a computer without HEVC. The stored choice is still
    // there but cannot be used.
    makeCompression(codecCapabilitiesOf({QStringLiteral("public.jpeg")}, false));
    RecordingsSection section(*compression);
    EXPECT_EQ(section.codecPicker()->count(), 1);
    // With one codec left there is nothing to choose, so the picker is only shown; the note says
    // what would bring the other back.
    EXPECT_FALSE(section.codecPicker()->isEnabled());
    EXPECT_EQ(section.codecPicker()->currentText(), QStringLiteral("H.264")) << "a stored HEVC reads as H.264";
    EXPECT_TRUE(section.codecNote()->text().contains(QStringLiteral("x265")));
}

TEST_F(PrivacyMediaTest, ContactSheetOfThePrivacyAndMediaAndKeysTabs)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // Has to stand before the window, because the texts are made while the window is built. It
        // lasts for one round of the loop.
        const test::InterfaceLanguage language(code);
        compression->setCompressScreenshotsAutomatically(true);
        compression->setCompressRecordingsAutomatically(true);
        // Makes one shortcut row show a refusal, so the picture includes that state too. The grab
        // has to be released first, or registerAll would not run into the other holder.
        backend.heldElsewhere.append(hotkey_actions::defaultCombo(HotKeyAction::snapLeftHalf));
        hotKeys.unregister(hotkey_actions::hotKeyID(HotKeyAction::snapLeftHalf));
        shortcuts->registerAll();
        PreferencesWindow window(services());
        window.resize(720, 760);
        window.selectTab(PreferencesTab::privacy);
        window.show();
        QApplication::processEvents();
        // Answers the newest ask, that of this round's window, so the picture shows one granted
        // and one open permission where "Checking…" would stand. Callbacks from earlier rounds may
        // still be in the list and are left alone.
        if (!probes.isEmpty())
            probes.takeLast()({{Kind::granted, {}}, {Kind::notGranted, QStringLiteral("The desktop asks once which screen "
                                                                                      "Quorvel may record.")}});
        QApplication::processEvents();
        sheet.add(QStringLiteral("privacy, en"), &window);
        // Much taller than for the privacy tab, because this tab carries the nineteen shortcut
        // rows and the compression sections.
        window.resize(720, 2000);
        window.selectTab(PreferencesTab::mediaAndShortcuts);
        QApplication::processEvents();
        sheet.add(QStringLiteral("media & keys, en"), &window);
        // Ends the row, so each language gets one of its own, with the two tabs side by side.
        sheet.newRow();
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("settings-privacy-media.png")).isEmpty());
}

} // namespace
} // namespace quorvel

