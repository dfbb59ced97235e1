// The quick-toggles panel over scripted services: its texts and looks as
// tables, the cells the module switches leave, the desktop switches' answers,
// the status line on an injected clock, the Trash, ejects and memory purges
// with their busy states, the keep-awake and recording menus as the user
// reads them, the guard's notification, the presentation privacy sheet over
// a desktop that records each change, and contact sheets.
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Toggles/EmptyTrashConfirmation.h"
#include "Quorvel/Toggles/KeepAwakeMenu.h"
#include "Quorvel/Toggles/MenuItems.h"
#include "Quorvel/Toggles/PresentationPrivacySheet.h"
#include "Quorvel/Toggles/QuickToggleButtons.h"
#include "Quorvel/Toggles/QuickTogglesFigures.h"
#include "Quorvel/Toggles/QuickTogglesTabView.h"
#include "Quorvel/Toggles/RecordingMenu.h"

#include "QuorvelKit/Capture/RecorderClock.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopEntryFile.h"
#include "QuorvelKit/Platform/DeviceActivitySource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "tests/Capture/FakeScreenRecording.h"
#include "tests/Control/KeepAwakeFakes.h"
#include "tests/Telemetry/EngineTestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Readability.h"
#include "tests/support/FakeAudioBackend.h"
#include "tests/support/RecordingCaptureFlows.h"
#include "tests/support/RecordingDesktopControl.h"
#include "tests/support/Screenshots.h"

#include <QAbstractButton>
#include <QMenu>

#include <QPromise>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using toggles::describeMenu;

// ---- the texts and looks, as tables ---------------------------------------------------

TEST(QuickTogglesFigures, KeepAwakeTexts)
{
    // The expected texts are built from shortTitle itself, so a renamed mode doesn't break this
    // test; what it holds fixed is the separator and the word after it.
    const QString display = shortTitle(KeepAwakeMode::displayAndSystem);
    EXPECT_EQ(toggles::keepAwakeSummary(KeepAwakeMode::displayAndSystem, std::nullopt), display + QStringLiteral(" • Active"));
    // Zero seconds left reads the same as no end time, "Active", rather than as a zero duration.
    EXPECT_EQ(toggles::keepAwakeSummary(KeepAwakeMode::displayAndSystem, 0), display + QStringLiteral(" • Active"));
    // 2 * 3600 - 60 is 7140 seconds, one hour and 59 minutes. The expected text goes through
    // Format::uptime too, so the test checks that the summary uses that formatter, not how the
    // formatter words it.
    EXPECT_EQ(toggles::keepAwakeSummary(KeepAwakeMode::systemOnly, 2 * 3600.0 - 60),
              shortTitle(KeepAwakeMode::systemOnly) + QStringLiteral(" • ") + *Format::uptime(2 * 3600.0 - 60));
    EXPECT_EQ(toggles::keepAwakeOffSubtitle(), QStringLiteral("Off — Normal sleep schedule"));

    struct Case {
        bool active;
        KeepAwakeMode mode;
        toggles::KeepAwakeMenuFace face;
    };
    // The mode picks the symbol only while a session is active: the first row has systemOnly but
    // is off, so it gets the plain cup and not the moon. The last flag of the face is true in the
    // two active rows.
    const Case cases[] = {
        {false, KeepAwakeMode::systemOnly, {QStringLiteral("cup.and.saucer"), QStringLiteral("Keep Awake"), false}},
        {true, KeepAwakeMode::displayAndSystem, {QStringLiteral("cup.and.saucer.fill"), QStringLiteral("Awake · 12:30"), true}},
        {true, KeepAwakeMode::systemOnly, {QStringLiteral("moon.zzz.fill"), QStringLiteral("Awake · 12:30"), true}},
    };
    // The inactive row is handed "12:30" as well, and its expected title shows that the time is
    // dropped when nothing is running.
    for (const Case& c : cases)
        EXPECT_EQ(toggles::keepAwakeMenuFace(c.active, c.mode, QStringLiteral("12:30")), c.face);
}

TEST(QuickTogglesFigures, RecordingTextsFollowTheBusyStates)
{
    // One row drives five functions below, so the busy flag, the glow, the subtitle and the button
    // title cannot drift apart for a state.
    struct Case {
        RecordingState state;
        bool busy;
        const char* elapsed;
    };
    // 75.4 seconds is 1 minute and 15.4, hence "01:15.4"; 3725 seconds is 62 minutes and 5, hence
    // "62:05.0", with minutes running past 59 instead of an hours field. States without a time
    // give "00:00" with no tenths. A failed recording counts as busy, a completed one does not.
    const Case cases[] = {
        {RecordingState::idle(), false, "00:00"},
        {RecordingState::completed(QStringLiteral("/tmp/a.mov")), false, "00:00"},
        {RecordingState::recording(75.4), true, "01:15.4"},
        {RecordingState::paused(3725.0), true, "62:05.0"},
        {RecordingState::countdown(2), true, "00:00"},
        {RecordingState::compressing(0.4), true, "00:00"},
        {RecordingState::failed(QStringLiteral("no screen")), true, "00:00"},
        {RecordingState::processing(), true, "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toggles::isRecorderBusy(c.state), c.busy) << c.elapsed;
        EXPECT_EQ(toggles::recordingElapsedText(c.state), QLatin1String(c.elapsed));
        // The colour depends on the busy flag alone, so a countdown, a pause and a failure glow
        // crimson just as a running recording does.
        EXPECT_EQ(toggles::captureCardGlow(c.state), c.busy ? BentoGlowAccent::crimson : BentoGlowAccent::amber);
        // The elapsed text is expected inside the subtitle exactly as recordingElapsedText gives
        // it, including "00:00" for busy states that carry no time.
        EXPECT_EQ(toggles::captureCardSubtitle(c.state),
                  c.busy ? QStringLiteral("Recording in progress (%1)").arg(QLatin1String(c.elapsed))
                         : QStringLiteral("Record, OCR, Studio & Clipboard"));
        EXPECT_EQ(toggles::recordButtonTitle(c.state),
                  c.busy ? QStringLiteral("Recording (%1)").arg(QLatin1String(c.elapsed)) : QStringLiteral("Record Screen"));
    }
    EXPECT_EQ(toggles::closePinsTitle(3), QStringLiteral("Close Pins (3)"));
}

TEST(QuickTogglesFigures, EjectAndTrashMessagesFollowTheAnswers)
{
    // Four answers a drive can give. The first two both count as ejected, though the second leaves
    // the drive powered; the two failures differ in whether their text says that the target is
    // busy.
    const EjectOutcome ok{EjectOutcome::Kind::safeToRemove, {}};
    const EjectOutcome stayedOn{EjectOutcome::Kind::unmounted, QStringLiteral("the drive stays on")};
    const EjectOutcome busy{EjectOutcome::Kind::failed, QStringLiteral("Error unmounting /dev/sdc1: target is busy")};
    const EjectOutcome locked{EjectOutcome::Kind::failed, QStringLiteral("Not authorized to perform operation")};
    struct Case {
        QList<DriveEjectResult> results;
        const char* text;
        bool failed;
    };
    // The first failed drive in list order is named and further failures are only counted: USB and
    // Vault both failing gives USB "(and 1 more)". Drives that went well don't add to that count,
    // as the Card and USB row shows. A "target is busy" text is shortened to "in use"; the
    // authorization text is passed on as it is. An empty list is not a failure.
    const Case cases[] = {
        {{}, "No removable drives", false},
        {{{QStringLiteral("USB"), ok}, {QStringLiteral("Card"), stayedOn}}, "Disks Ejected", false},
        {{{QStringLiteral("Card"), ok}, {QStringLiteral("USB"), busy}}, "Could not eject \"USB\": in use", true},
        {{{QStringLiteral("USB"), busy}, {QStringLiteral("Vault"), locked}},
         "Could not eject \"USB\": in use (and 1 more)", true},
        {{{QStringLiteral("Vault"), locked}}, "Could not eject \"Vault\": Not authorized to perform operation", true},
    };
    // Text and failure flag come from two separate functions over the same results, so both are
    // checked on each row.
    for (const Case& c : cases) {
        EXPECT_EQ(toggles::ejectFeedback(c.results), QLatin1String(c.text));
        EXPECT_EQ(toggles::ejectFailed(c.results), c.failed) << c.text;
    }

    // The size is expected through Format::bytes, so this line fixes the sentence and the place of
    // the two values but not how sizes are written.
    EXPECT_EQ(toggles::emptyTrashQuestion(3, 125000),
              QStringLiteral("The Trash holds 3 items (%1). They will be deleted for good and cannot be put back.")
                  .arg(Format::bytes(125000)));
    // One item takes the singular; the check stops at the bracket because the size follows it.
    EXPECT_TRUE(toggles::emptyTrashQuestion(1, 10).startsWith(QStringLiteral("The Trash holds 1 item (")));
    // The count passed here is what remained after emptying, so zero means success, and one and
    // two differ in the plural.
    EXPECT_EQ(toggles::trashFeedback(0), QStringLiteral("Trash Emptied"));
    EXPECT_EQ(toggles::trashFeedback(1), QStringLiteral("1 item could not be removed from the Trash"));
    EXPECT_EQ(toggles::trashFeedback(2), QStringLiteral("2 items could not be removed from the Trash"));
}

TEST(QuickTogglesFigures, PillLooks)
{
    const SystemColors colors = SystemColors::forScheme(ColorScheme::dark);
    const QColor white(Qt::white);
    const toggles::PillLook on = toggles::pillLook(toggles::PillKind::toggle, true, colors.blue, colors, white, ColorScheme::dark);
    // An engaged switch draws one hue at three strengths: 16 percent for the fill, 50 percent for
    // the border and in full for the icon.
    EXPECT_EQ(on.fill, withOpacity(colors.blue, 0.16));
    EXPECT_EQ(on.border, withOpacity(colors.blue, 0.5));
    EXPECT_EQ(on.icon, colors.blue);
    // The title reads on the tinted fill in both schemes.
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const SystemColors c = SystemColors::forScheme(scheme);
        // The pill's fill is translucent, so the colour behind the title depends on the surface of
        // the scheme under test.
        const QColor canvas = scheme == ColorScheme::dark ? QuorvelTheme::dark().surface : QuorvelTheme::light().surface;
        for (const QColor& hue : {c.blue, c.orange, c.red, c.green}) {
            const QColor title = toggles::pillLook(toggles::PillKind::toggle, true, hue, c, white, scheme).title;
            // The contrast is taken against the tint laid over the canvas, since that mix is what
            // the title is drawn on. 4.5 is the WCAG AA minimum for text of normal size. The hue's
            // name is printed because four hues share this line.
            EXPECT_GE(contrastRatio(title, test::over(withOpacity(hue, 0.16), canvas)), 4.5) << hue.name().toStdString();
        }
    }
    // An off switch looks like an action except for its heavier symbol; an
    // action never takes its tint.
    toggles::PillLook off = toggles::pillLook(toggles::PillKind::toggle, false, colors.blue, colors, white, ColorScheme::dark);
    // The action is asked for with its "on" argument true and a blue tint, which makes the
    // comparison below stricter: neither may show in the result.
    const toggles::PillLook action = toggles::pillLook(toggles::PillKind::action, true, colors.blue, colors, white, ColorScheme::dark);
    EXPECT_EQ(off.iconWeight, QFont::DemiBold);
    EXPECT_EQ(action.iconWeight, QFont::Normal);
    // With the one permitted difference levelled, comparing the whole structs proves that fill,
    // border, icon and title agree between an off switch and an action.
    off.iconWeight = action.iconWeight;
    EXPECT_EQ(off, action);
    // The neutral look comes from the white passed in, at 4 percent for the fill and 6 for the
    // border, and not from the tint.
    EXPECT_EQ(action.fill, withOpacity(white, 0.04));
    EXPECT_EQ(action.border, withOpacity(white, 0.06));
}

// ---- the panel over scripted services ---------------------------------------------------

// A desktop switch whose answers the test gives.
struct ScriptedSwitch {
    // What read answers. No value stands for a desktop without this setting, in which case the
    // panel leaves the cell out.
    std::optional<bool> value;
    std::optional<DesktopActionOutcome> answer; // none: write takes the value
    // The values the panel asked for, in order, including those that were then refused.
    QList<bool> writes;

    // The two functions capture this object's address and act on its current fields, so the switch
    // must stay where it is for as long as the panel may call them. Tests change the answers after
    // the panel is built and the next call sees the change.
    QuickToggleSwitch service()
    {
        QuickToggleSwitch s;
        s.read = [this] { return QtFuture::makeReadyFuture(value); };
        // The request is logged before the answer is decided. Done stores the new value,
        // unavailable removes the setting so that a later read finds none, and any other outcome
        // leaves the value as it was.
        s.write = [this](bool on) {
            writes.append(on);
            // Without a scripted answer the write succeeds. A scripted one stays in force for
            // later writes until the test replaces it.
            const DesktopActionOutcome outcome = answer.value_or(DesktopActionOutcome::done());
            if (outcome.isDone())
                value = on;
            if (outcome.kind == DesktopActionOutcome::Kind::unavailable)
                value.reset();
            return QtFuture::makeReadyFuture(outcome);
        };
        return s;
    }
};

// An answer the test gives when it chooses.
template <typename T>
struct Pending {
    // The promise of the latest call. It is empty until start has run once, so finish and fail may
    // be used only after the code under test has made its call.
    std::shared_ptr<QPromise<T>> promise;
    // How often the service was asked; tests compare it after a second click to show that a busy
    // control starts nothing new.
    int calls = 0;

    // Each call puts a fresh promise in place of the last, so an answer goes to the newest
    // request. Replacing a promise that has not finished cancels its future, as QPromise does on
    // destruction; the tests therefore answer one request before causing the next.
    QFuture<T> start()
    {
        ++calls;
        promise = std::make_shared<QPromise<T>>();
        promise->start();
        return promise->future();
    }
    // The result has to be added before the promise is finished, because results added to a
    // finished promise are ignored. The receiver's reaction may be queued, which is why tests call
    // settle after this.
    void finish(T value)
    {
        promise->addResult(std::move(value));
        promise->finish();
    }
    template <typename E>
    void fail(E error)
    {
        // The future carries the error as an exception, the way a throwing background job would,
        // so the panel's error path runs instead of its result path.
        promise->setException(std::make_exception_ptr(error));
        promise->finish();
    }
};

// No program holds the camera or the microphone.
class IdleActivity final : public DeviceActivitySource {
public:
    void start() override {}
    void stop() override {}
    // The answer is a present but empty list, not a missing one: the source could tell, and found
    // no holder.
    std::optional<QList<qint32>> holders(CaptureDeviceKind) override { return QList<qint32>{}; }
    std::optional<QString> defaultInputName() override { return QStringLiteral("builtin"); }
};

// The panel together with the services it runs on. Slow services are Pending answers the test
// finishes by hand, switches and counters are plain fields, and time is a number the test moves. A
// test changes a field, acts on the view, calls settle and then reads the view or the fields. The
// services point back into the rig, so it must outlive the view.
class TogglesRig {
public:
    TogglesRig()
    {
        visibility.setHasCompletedOnboarding(true);
        // The controller is created here because services later hands out a bare pointer to it.
        keepAwakeRig.make();
        ScreenRecorderEngine::Dependencies d;
        // No recording pipeline is ever built. Tests move the recorder between states with
        // beginCompressing and finishCompressing, which need none.
        d.createPipeline = [](const RecordingPipeline::Request&) { return std::unique_ptr<RecordingPipeline>(); };
        d.clock = recorderClock.get();
        // Background work runs inside the call itself, so its effects are in place when the call
        // returns and no thread has to be waited for.
        d.runInBackground = [](std::function<void()> work) { work(); };
        d.capture = &capture;
        d.audio = &audio;
        // One display of 1440 by 900 at scale 1. The recording menu test expects this size in its
        // quality line, so changing it here changes that text.
        capture.content.displays = {{5, QStringLiteral("eDP-1"), QRect(0, 0, 1440, 900)}};
        capture.scales[5] = 1.0;
        recorder = std::make_unique<ScreenRecorderEngine>(std::move(d));
        // One input device whose name "mic" is the key the microphone test uses when it makes this
        // device refuse muting.
        audio.setDevices(AudioDirection::input, {AudioDevice{1, QStringLiteral("mic"), QStringLiteral("Microphone"), {}, {}, 1.0, false, true, false}});
        mic = std::make_unique<MicMuteController>(audio, center);
        // The meeting switches keep to this recorder, so the recorder has to exist first and is
        // declared earlier among the members.
        meeting = std::make_unique<MeetingRecordingSwitches>(*recorder);
    }
    // This runs in the destructor's body, before any member is destroyed, so whatever is still
    // queued finds the rig's services alive.
    ~TogglesRig() { test::drainMainThread(); }

    // Builds the whole set of services for one view. Most functions capture the rig and read its
    // fields when called, so a test can change an answer later; plain copies, such as the two
    // sheet factories, are fixed at this moment.
    QuickTogglesServices services()
    {
        QuickTogglesServices s;
        s.settings = &settings;
        s.visibility = &visibility;
        s.notifications = &center;
        s.keepAwake = keepAwakeRig.controller.get();
        s.dismissGuard = &dismissGuard;
        s.sheets = &sheets;
        // No real timer is started. The call is kept with its due time on the rig's own clock, now
        // plus the delay, and runs when a test passes that time with elapse.
        s.later = [this](int delayMs, QObject* context, std::function<void()> call) {
            timers.append({now + delayMs, QPointer<QObject>(context), std::move(call)});
        };
        s.recorder = recorder.get();
        s.micMute = mic.get();
        // A Pending service answers nothing by itself: the panel stays busy until the test
        // finishes the promise, which lets the test look at the state in between.
        s.lockScreen = [this] { return lock.start(); };
        s.freeMemory = [this] { return purge.start(); };
        // Each reading uses up one entry of the list, so a test must script as many values as the
        // panel will read. A purge reads once before and once after; running out would take from
        // an empty list.
        s.availableMemoryNow = [this] { return QtFuture::makeReadyFuture(std::optional<quint64>(available.takeFirst())); };
        // A pin is counted only when the clipboard holds something to pin, and the return value
        // tells the panel which of its two messages to show.
        s.pinFromClipboard = [this] {
            if (clipboardPinnable)
                ++pins;
            return clipboardPinnable;
        };
        s.openPinCount = [this] { return pins; };
        s.closeAllPins = [this] { pins = 0; };
        s.darkMode = darkMode.service();
        s.hiddenFiles = hiddenFiles.service();
        s.desktopIcons = desktopIcons.service();
        s.measureTrash = [this] { return measure.start(); };
        s.emptyTrash = [this] { return empty.start(); };
        // The question is logged whatever the answer, so a test can check the figures shown even
        // when the user cancels.
        s.confirmEmptyTrash = [this](QWidget*, quint64 items, quint64 bytes) {
            asked.append({items, bytes});
            return answerYes;
        };
        s.ejectRemovableDrives = [this] { return eject.start(); };
        s.startAreaRecording = [this] { ++areaRecordings; };
        s.capture = &captureFlows;
        s.showRecordingControls = [this](std::optional<quint32> display) { controlsShownOn.append(display); };
        s.meetingRecording = meeting.get();
        s.currentWiFiName = [this] { return wifiName; };
        s.showPanel = [this] { ++panelShown; };
        s.presentation = &presentation;
        s.cameraMicGuard = &guard;
        // Both factories are copied here. A test that wants another sheet must replace the rig's
        // member before it calls make.
        s.makePresentationSheet = makePresentationSheet;
        s.makeCameraMicGuardSheet = makeGuardSheet;
        // The flows only leave their name in a list, which shows that a cell ran the right one
        // without opening anything.
        s.toggleCameraMirror = [this] { flowsRun.append(QStringLiteral("mirror")); };
        s.toggleClipboardVault = [this] { flowsRun.append(QStringLiteral("vault")); };
        s.activateKeyboardLock = [] { return std::optional<QString>(); };
        return s;
    }

    // Calling this again builds the new view before the old one is destroyed, because the
    // unique_ptr is assigned last. References to the earlier view dangle from then on.
    QuickTogglesTabView& make()
    {
        view = std::make_unique<QuickTogglesTabView>(services());
        view->resize(500, 900);
        return *view;
    }
    // Shown, with the reads it starts on showing answered as scripted.
    QuickTogglesTabView& shown()
    {
        // The view is shown before settling because showing is what starts the reads. The switches
        // answer at once, but the Trash measurement stays open until the test finishes it.
        make().show();
        settle();
        return *view;
    }
    // Handling one event may queue the next, for example when a future's result sets off a further
    // step, so several rounds are run. The number is fixed; it does not wait for something slower
    // such as a real timer.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Runs the status line's timers that are due by `ms`.
    void elapse(int ms)
    {
        // The clock moves first, so a timer due exactly at the new time runs: after 999 ms a timer
        // with 1 ms left stays, and one more millisecond fires it.
        now += ms;
        for (auto& timer : timers) {
            // Skipped are timers that already ran, those still in the future, and those whose
            // context object has been destroyed, which the QPointer reports as null.
            if (timer.call && timer.due <= now && timer.context) {
                // The stored call is taken out and cleared before it runs, so the same entry
                // cannot fire a second time on a later elapse.
                auto call = std::move(timer.call);
                timer.call = nullptr;
                call();
            }
        }
    }
    // A measured Trash as the cleaner would report it, with the Trash's own category id. Zero
    // items and zero bytes is the empty Trash.
    static JunkCategory trashOf(quint64 items, quint64 bytes)
    {
        JunkCategory trash;
        trash.id = QString::fromLatin1(JunkCategory::trashId);
        trash.itemCount = items;
        trash.sizeBytes = bytes;
        return trash;
    }

    // The due time is absolute on the rig's clock, not a delay, so entries with different delays
    // compare directly with now.
    struct Timer {
        int due;
        QPointer<QObject> context;
        std::function<void()> call;
    };

    // The settings live in a directory made for this rig, so each test starts without stored
    // values and leaves none behind. Members are built in this order and destroyed in reverse: an
    // object that is given another by reference, as the visibility store is given the settings,
    // has to come after it.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    FeatureVisibilityStore visibility{settings};
    NotificationCenter center;
    PopoverDismissGuard dismissGuard;
    OverlaySheetPresenter sheets{dismissGuard};
    test::KeepAwakeRig keepAwakeRig;
    std::unique_ptr<RecorderClock> recorderClock = makeSteadyRecorderClock();
    test::FakeScreenRecordingBackend capture;
    std::unique_ptr<ScreenRecorderEngine> recorder;
    test::FakeAudioBackend audio;
    std::unique_ptr<MicMuteController> mic;
    std::unique_ptr<MeetingRecordingSwitches> meeting;
    // The starting desktop: light mode, no hidden-files setting at all, and desktop icons showing.
    // The second one is why the first list of desktop cells lacks "Hidden Files".
    ScriptedSwitch darkMode{false, {}, {}};
    ScriptedSwitch hiddenFiles{std::nullopt, {}, {}};
    ScriptedSwitch desktopIcons{true, {}, {}};
    Pending<DesktopActionOutcome> lock;
    Pending<RAMPurgeController::Result> purge;
    // Memory available as read before and after each purge, in turn.
    QList<quint64> available;
    // Asked on every showing of the panel, on a click before the question is put, and again after
    // emptying, so one full emptying takes two answers here.
    Pending<JunkCategory> measure;
    // The tests finish this with the bytes removed, 4000 of 4096 in one case. The panel's message
    // doesn't come from this number but from the measurement that follows.
    Pending<quint64> empty;
    Pending<QList<DriveEjectResult>> eject;
    // Items and bytes of each question put to the user, in that order.
    QList<std::pair<quint64, quint64>> asked;
    bool answerYes = true;
    bool clipboardPinnable = true;
    int pins = 0;
    int areaRecordings = 0;
    test::RecordingCaptureFlows captureFlows;
    QList<std::optional<quint32>> controlsShownOn;
    std::optional<QString> wifiName;
    int panelShown = 0;
    test::RecordingDesktopControl desktop;
    // The clock is a constant, so nothing the engine stores depends on when the test runs, and
    // wallpapers go to the rig's temporary directory.
    PresentationPrivacyEngine presentation{PresentationPrivacyEngine::Dependencies{
        settings, desktop, dir.filePath(QStringLiteral("Wallpapers")), [] { return Date(5000); }}};
    IdleActivity activity;
    // Unlike the status line, the guard uses Qt's own delayed calls, so elapse has no effect on
    // it. Its clock is a constant.
    CameraMicGuardEngine guard{CameraMicGuardEngine::Dependencies{settings, activity, center, CameraMicGuardEngine::qtDelayedCalls(),
                                                                  [] { return Date(1000000); }, 500}};
    // An empty widget known by its object name, which is enough for a test to tell which sheet was
    // presented. It has no parent, so whoever receives it has to take it over.
    static QWidget* namedSheet(const char* name)
    {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(name));
        return sheet;
    }
    std::function<QWidget*(std::function<void()>)> makePresentationSheet = [](std::function<void()>) {
        return namedSheet("presentationSheet");
    };
    std::function<QWidget*(std::function<void()>)> makeGuardSheet = [](std::function<void()>) { return namedSheet("guardSheet"); };
    // The flows the panel ran, in order.
    QStringList flowsRun;
    QList<Timer> timers;
    // Milliseconds on the status line's clock. Only elapse moves it, and timers are measured
    // against it.
    int now = 0;
    // Declared last and so destroyed first, while the services it holds pointers to still exist.
    std::unique_ptr<QuickTogglesTabView> view;
};

TEST(QuickTogglesPanel, CaptureCardAndItsCellsFollowTheModulesAndThePins)
{
    TogglesRig rig;
    // With all four capture modules off there would be no cell left, so the card itself is
    // expected to be missing rather than empty.
    for (auto which : {FeatureVisibilityStore::Switch::showScreenRecorder, FeatureVisibilityStore::Switch::showScreenshotStudio,
                       FeatureVisibilityStore::Switch::showQuickMirror, FeatureVisibilityStore::Switch::showClipboardVault})
        rig.visibility.setValue(which, false);
    QuickTogglesTabView& view = rig.shown();
    EXPECT_EQ(view.captureCard(), nullptr);

    rig.visibility.setShowClipboardVault(true);
    rig.settle();
    ASSERT_NE(view.captureCard(), nullptr);
    // One module is enough to bring the card back, with just that module's cell in it.
    EXPECT_EQ(view.captureCells(), QStringList{QStringLiteral("Clipboard Vault")});
    view.cell(QStringLiteral("cell-vault"))->click();
    EXPECT_EQ(rig.flowsRun, QStringList{QStringLiteral("vault")});

    // The studio is switched on before the recorder, yet "Record Screen" comes first in the list
    // below: the order of the cells is fixed and doesn't follow the order in which modules are
    // turned on. The mirror stays off, so it has no cell.
    rig.visibility.setShowScreenshotStudio(true);
    rig.visibility.setShowScreenRecorder(true);
    rig.settle();
    EXPECT_EQ(view.captureCells(), (QStringList{QStringLiteral("Record Screen"), QStringLiteral("Extract Text (OCR)"),
                                                QStringLiteral("Screenshot Studio"), QStringLiteral("Pin from Clipboard"),
                                                QStringLiteral("Clipboard Vault")}));
    // The count changes behind the panel's back, so the panel has to be told to look again. Clicks
    // on its own pin cells need no such call, as the next steps show.
    rig.pins = 3;
    view.refreshSystemStates();
    EXPECT_TRUE(view.captureCells().contains(QStringLiteral("Close Pins (3)")));
    view.cell(QStringLiteral("cell-closePins"))->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("All pins closed"));
    EXPECT_FALSE(view.captureCells().join(QLatin1Char('|')).contains(QStringLiteral("Close Pins")));

    view.cell(QStringLiteral("cell-pin"))->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Pinned from Clipboard!"));
    // The count starts again from zero after closing all, so one new pin reads "(1)" and not
    // "(4)".
    EXPECT_TRUE(view.captureCells().contains(QStringLiteral("Close Pins (1)")));
    // The same cell now finds nothing to pin; its message is flagged as a failure and no pin is
    // added.
    rig.clipboardPinnable = false;
    view.cell(QStringLiteral("cell-pin"))->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("No image, text, or color on clipboard"));
    EXPECT_TRUE(view.feedbackIsFailure());

    // The capture tile and cells run the capture flows, the same the tray menu and the hot keys run.
    view.findChild<QAbstractButton*>(QStringLiteral("tile-capture"))->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Taking Screenshot…"));
    view.cell(QStringLiteral("cell-extractText"))->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Extracting Text…"));
    view.cell(QStringLiteral("cell-studio"))->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Opening Screenshot Studio…"));
    // The tile, the text cell and the studio cell each started one flow, and the list's order
    // matches the clicks, so no click ran another's flow.
    EXPECT_EQ(rig.captureFlows.started,
              (QStringList{QStringLiteral("screenshot area"), QStringLiteral("text"), QStringLiteral("studio")}));

    // The card's subtitle and glow follow the recorder; completed counts as idle.
    EXPECT_EQ(view.captureCard()->glow(), BentoGlowAccent::amber);
    // Compressing is a busy state that can be entered without a pipeline. It carries no elapsed
    // time, so the texts show "00:00".
    rig.recorder->beginCompressing();
    EXPECT_EQ(view.captureCard()->subtitle(), QStringLiteral("Recording in progress (00:00)"));
    EXPECT_EQ(view.captureCard()->glow(), BentoGlowAccent::crimson);
    EXPECT_EQ(view.recordMenuButton()->text(), QStringLiteral("Recording (00:00)"));
    EXPECT_TRUE(view.recordMenuButton()->isOn());
    rig.recorder->finishCompressing(QStringLiteral("/tmp/done.mov"));
    EXPECT_EQ(view.captureCard()->subtitle(), QStringLiteral("Record, OCR, Studio & Clipboard"));
    EXPECT_EQ(view.recordMenuButton()->text(), QStringLiteral("Record Screen"));
}

TEST(QuickTogglesPanel, DesktopSwitchesShowOnlyWhereTheDesktopHasThemAndSayWhatHappened)
{
    TogglesRig rig;
    // The dual audio module would add a cell of its own; with it off, the list below can be exact.
    rig.visibility.setShowDualAudioShare(false);
    QuickTogglesTabView& view = rig.shown();
    // No hidden-files setting here: its cell is left out, the others keep their order.
    EXPECT_EQ(view.desktopCells(), (QStringList{QStringLiteral("Dark Mode"), QStringLiteral("Desktop Icons"),
                                                QStringLiteral("Clean Keyboard"), QStringLiteral("Empty Trash"),
                                                QStringLiteral("Eject All Disks")}));
    EXPECT_FALSE(view.isDarkMode());
    EXPECT_TRUE(view.cell(QStringLiteral("cell-desktopIcons"))->isOn());

    // One click and what the desktop answers to it. Without an answer the write succeeds and flips
    // the value.
    struct Step {
        const char* cell;
        std::optional<DesktopActionOutcome> answer;
        const char* message;
        bool failure;
    };
    // The rows depend on each other. Dark mode goes from off to on and back to off, and the icons
    // from shown to hidden. The fourth step asks for the icons again and fails, with the desktop's
    // own reason as the message. The fifth asks for dark mode and finds the setting gone; there
    // the reason "no key" is not shown but a general text.
    const Step steps[] = {
        {"cell-darkMode", std::nullopt, "Dark Mode ON", false},
        {"cell-darkMode", std::nullopt, "Light Mode ON", false},
        {"cell-desktopIcons", std::nullopt, "Desktop Icons Hidden", false},
        {"cell-desktopIcons", DesktopActionOutcome::failed(QStringLiteral("xfconf-query timed out")), "xfconf-query timed out", true},
        {"cell-darkMode", DesktopActionOutcome::unavailable(QStringLiteral("no key")), "Unavailable on this desktop", true},
    };
    for (const Step& step : steps) {
        ScriptedSwitch& target = QLatin1String(step.cell) == QLatin1String("cell-darkMode") ? rig.darkMode : rig.desktopIcons;
        // The answer has to be in place before the click, because the write may be asked for
        // during it.
        target.answer = step.answer;
        view.cell(QLatin1String(step.cell))->click();
        rig.settle();
        EXPECT_EQ(view.feedback(), QLatin1String(step.message));
        EXPECT_EQ(view.feedbackIsFailure(), step.failure) << step.message;
    }
    // Three requests: on, off, and on again. The last one was sent although the setting turned out
    // to be unavailable, since the panel learns that only from the answer.
    EXPECT_EQ(rig.darkMode.writes, (QList<bool>{true, false, true}));
    // A failed write leaves the state as it was; a setting that went away takes its cell along.
    EXPECT_FALSE(view.cell(QStringLiteral("cell-desktopIcons"))->isOn());
    EXPECT_FALSE(view.desktopCells().contains(QStringLiteral("Dark Mode")));

    // The next showing reads every switch again.
    rig.hiddenFiles.value = true;
    // Hiding and showing is what makes the panel read again; the new hidden-files value set above
    // would not be noticed otherwise.
    view.hide();
    view.show();
    rig.settle();
    EXPECT_TRUE(view.desktopCells().contains(QStringLiteral("Hidden Files")));
    EXPECT_TRUE(view.showsHiddenFiles());
}

TEST(QuickTogglesPanel, StatusLineMessagesLiveTheirOwnTime)
{
    TogglesRig rig;
    QuickTogglesTabView& view = rig.shown();
    view.showFeedback(QStringLiteral("First"));
    // "First" is shown at 0 and "Second" at 1000. At 2000 the first timer fires and finds another
    // text, at 2999 "Second" is still there, and at 3000 its own timer clears it. An ordinary
    // message thus lives for 2000 ms.
    rig.elapse(1000);
    view.showFeedback(QStringLiteral("Second"));
    rig.elapse(1000); // the first one's timer: another text now, left alone
    EXPECT_EQ(view.feedback(), QStringLiteral("Second"));
    rig.elapse(999);
    EXPECT_EQ(view.feedback(), QStringLiteral("Second"));
    rig.elapse(1);
    EXPECT_EQ(view.feedback(), QString());

    // The same text twice: it goes with the first one's timer.
    view.showFeedback(QStringLiteral("Trash Emptied"));
    // Shown again after 500 ms, the text is still cleared 1500 ms later, at the first timer's
    // 2000: a timer recognizes its message by the text, and the two are equal.
    rig.elapse(500);
    view.showFeedback(QStringLiteral("Trash Emptied"));
    rig.elapse(1500);
    EXPECT_EQ(view.feedback(), QString());
    // The second showing's timer comes due in this stretch and finds the line already empty, which
    // must do no harm.
    rig.elapse(2000);
    EXPECT_EQ(view.feedback(), QString());

    // A failure stays long enough to be read.
    view.showFeedback(QStringLiteral("Could not lock screen"), true);
    // The time after which an ordinary message would be gone. A failure has to outlast it.
    rig.elapse(QuickTogglesTabView::feedbackMs);
    EXPECT_EQ(view.feedback(), QStringLiteral("Could not lock screen"));
    // Together with the step before, more than the failure's full time has passed, so its timer
    // has come due.
    rig.elapse(QuickTogglesTabView::failureFeedbackMs);
    EXPECT_EQ(view.feedback(), QString());
}

TEST(QuickTogglesPanel, EmptyTrashMeasuresAsksEmptiesAndCountsWhatStayed)
{
    TogglesRig rig;
    QuickTogglesTabView& view = rig.shown();
    // The pointer is kept across hiding, showing and emptying, so the test also relies on the cell
    // being updated in place and not built anew.
    PillButton* trash = view.cell(QStringLiteral("cell-emptyTrash"));
    // Measuring on showing: busy until the answer.
    EXPECT_TRUE(trash->isBusy());
    EXPECT_FALSE(trash->isEnabled());
    // Answers the measurement that showing the panel started. Zero items gives the cell its own
    // text and leaves it disabled, since there is nothing to ask about.
    rig.measure.finish(TogglesRig::trashOf(0, 0));
    rig.settle();
    EXPECT_EQ(trash->text(), QStringLiteral("Trash is empty"));
    EXPECT_FALSE(trash->isEnabled());

    // Three files: the question names them and their size; Cancel keeps them.
    view.hide();
    view.show();
    // Finishing right after show, with no settle between, works because the measurement is already
    // asked for while the panel is being shown.
    rig.measure.finish(TogglesRig::trashOf(3, 4096));
    rig.settle();
    ASSERT_TRUE(trash->isEnabled());
    rig.answerYes = false;
    // A click measures again before it asks, so the question carries current figures and not those
    // from when the panel opened. The test has to answer that second measurement before the
    // question appears.
    trash->click();
    rig.measure.finish(TogglesRig::trashOf(3, 4096));
    rig.settle();
    EXPECT_EQ(rig.asked, (QList<std::pair<quint64, quint64>>{{3, 4096}}));
    // After Cancel the emptying service was not called, and the cell returns to its normal text.
    EXPECT_EQ(rig.empty.calls, 0);
    EXPECT_EQ(trash->text(), QStringLiteral("Empty Trash"));

    // Yes: emptying, busy, then measured again; what stayed is counted.
    rig.answerYes = true;
    // The whole path runs from here: measure, ask, empty, measure again, report. Each stage waits
    // for the answer to the one before, so each finish is followed by a settle.
    trash->click();
    rig.measure.finish(TogglesRig::trashOf(3, 4096));
    rig.settle();
    EXPECT_EQ(rig.empty.calls, 1);
    EXPECT_EQ(trash->text(), QStringLiteral("Emptying Trash…"));
    EXPECT_TRUE(trash->isBusy());
    trash->click(); // busy: takes no click
    EXPECT_EQ(rig.empty.calls, 1);
    rig.empty.finish(4000);
    rig.settle();
    // Of 4096 bytes 4000 were removed, but the message rests on this new measurement: two items
    // remain, so the outcome is a failure even though the emptying itself reported no error.
    rig.measure.finish(TogglesRig::trashOf(2, 96));
    rig.settle();
    EXPECT_EQ(view.feedback(), QStringLiteral("2 items could not be removed from the Trash"));
    EXPECT_TRUE(view.feedbackIsFailure());

    // What stayed behind can be tried again at once, without reopening the panel. This time the
    // last measurement finds nothing and the message changes to success.
    trash->click();
    rig.measure.finish(TogglesRig::trashOf(2, 96));
    rig.settle();
    rig.empty.finish(96);
    rig.settle();
    rig.measure.finish(TogglesRig::trashOf(0, 0));
    rig.settle();
    EXPECT_EQ(view.feedback(), QStringLiteral("Trash Emptied"));
    EXPECT_EQ(trash->text(), QStringLiteral("Trash is empty"));

    // The cleaner's refusal is named.
    view.hide();
    // The cell was disabled as empty, so the panel is reopened and given one item before it can be
    // clicked.
    view.show();
    rig.measure.finish(TogglesRig::trashOf(1, 10));
    rig.settle();
    trash->click();
    rig.measure.finish(TogglesRig::trashOf(1, 10));
    rig.settle();
    // The emptying ends in an error instead of a number. The message is the error's own
    // description, not a count of what remained.
    rig.empty.fail(CleanerError(CleanerError::Reason::runningAsRoot));
    rig.settle();
    EXPECT_EQ(view.feedback(), CleanerError(CleanerError::Reason::runningAsRoot).description());
}

TEST(QuickTogglesPanel, EjectsPurgesAndLocksRunOneAtATimeAndNameTheirOutcome)
{
    TogglesRig rig;
    QuickTogglesTabView& view = rig.shown();
    PillButton* eject = view.cell(QStringLiteral("cell-ejectDisks"));
    eject->click();
    EXPECT_TRUE(eject->isBusy());
    // The second click falls while the first eject is still open, and the call count stays at one.
    eject->click();
    EXPECT_EQ(rig.eject.calls, 1);
    // An empty list of drives is a valid answer with a message of its own, and it ends the busy
    // state like any other.
    rig.eject.finish({});
    rig.settle();
    EXPECT_EQ(view.feedback(), QStringLiteral("No removable drives"));
    EXPECT_FALSE(eject->isBusy());
    eject->click();
    rig.eject.finish({{QStringLiteral("USB"), {EjectOutcome::Kind::failed, QStringLiteral("target is busy")}}});
    rig.settle();
    EXPECT_EQ(view.feedback(), QStringLiteral("Could not eject \"USB\": in use"));

    // Each purge says what was measured before and after, and claims a
    // release only when memory available rose.
    const quint64 gib = quint64(1024) * 1024 * 1024;
    // Six readings for three purges, before and after each. The first purge fails and still uses
    // up two, 3 and 4 GiB. The second reads 4 and 4, the third 3.88 and 3.75. An equal and a
    // falling value both give "No memory was released", with the later reading as the amount
    // available.
    rig.available = {3 * gib, 4 * gib, 4 * gib, 4 * gib, quint64(3.88 * gib), quint64(3.75 * gib)};
    view.freeMemoryTile()->click();
    // The reading taken before the purge arrives through a future, so the purge itself has not
    // begun until events have been handled.
    rig.settle();
    EXPECT_FALSE(view.freeMemoryTile()->isEnabled());
    // Calling the method directly gets round the disabled tile, and the purge count still stays at
    // one: the guard is in the method as well as in the button.
    view.freeMemory();
    EXPECT_EQ(rig.purge.calls, 1);
    rig.purge.finish(RAMPurgeController::Result::failed);
    rig.settle();
    // Memory rose from 3 to 4 GiB during this purge, but the purge reported failure, so no release
    // is claimed.
    EXPECT_EQ(view.feedback(), QStringLiteral("Could not free memory"));
    const struct {
        const char* toast;
    } purges[] = {{"No memory was released: 4 GiB available"}, {"No memory was released: 3.75 GiB available"}};
    for (const auto& p : purges) {
        view.freeMemoryTile()->click();
        rig.settle();
        rig.purge.finish(RAMPurgeController::Result::succeeded);
        rig.settle();
        EXPECT_EQ(view.feedback(), QString::fromUtf8(p.toast));
    }
    // From 3 to 4 GiB is a rise of 1, which is the one case in this test where the message speaks
    // of a release.
    rig.available = {3 * gib, 4 * gib};
    view.freeMemoryTile()->click();
    rig.settle();
    rig.purge.finish(RAMPurgeController::Result::succeeded);
    rig.settle();
    EXPECT_EQ(view.feedback(), QStringLiteral("Released 1 GiB: 4 GiB of memory available now"));

    view.lockTile()->click();
    // Locking needs no reading beforehand, so its request is already open when the click returns
    // and can be answered at once.
    rig.lock.finish(DesktopActionOutcome::failed(QStringLiteral("Could not lock screen")));
    rig.settle();
    EXPECT_EQ(view.feedback(), QStringLiteral("Could not lock screen"));

    // A panel that goes while a purge runs drops its answer.
    rig.available = {gib, gib};
    view.freeMemoryTile()->click();
    rig.settle();
    // The view is destroyed while its request is open. The answer that follows must not reach into
    // the dead view; the test passes if nothing is touched.
    rig.view.reset();
    rig.purge.finish(RAMPurgeController::Result::succeeded);
    rig.settle();
}

TEST(QuickTogglesPanel, MicrophoneFollowsMutesMadeElsewhere)
{
    TogglesRig rig;
    QuickTogglesTabView& view = rig.shown();
    EXPECT_EQ(view.micTile()->text(), QStringLiteral("Mic Mute"));
    view.micTile()->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Microphone Muted"));
    EXPECT_EQ(view.micTile()->text(), QStringLiteral("Unmute"));
    EXPECT_EQ(view.micTile()->symbol(), QStringLiteral("mic.slash.fill"));
    // The change is made on the controller and not through the tile, and the tile has to pick it
    // up from there.
    rig.mic->setMuted(false, false); // the tray, a hot key
    rig.settle();
    EXPECT_EQ(view.micTile()->text(), QStringLiteral("Mic Mute"));

    // An input that will not go silent is named.
    rig.audio.refuseMute.insert(QStringLiteral("mic"));
    // Muting and turning the volume down are both refused, so neither way of silencing the device
    // is left and the tile has to report a failure.
    rig.audio.refuseVolume.insert(QStringLiteral("mic"));
    view.micTile()->click();
    EXPECT_TRUE(view.feedbackIsFailure());
    EXPECT_TRUE(view.feedback().startsWith(QStringLiteral("Could not mute"))) << view.feedback().toStdString();
}

TEST(QuickTogglesPanel, KeepAwakeCardFollowsTheControllerAndShowsWhyItCouldNotStart)
{
    TogglesRig rig;
    QuickTogglesTabView& view = rig.shown();
    EXPECT_EQ(view.keepAwakeCard()->subtitle(), QStringLiteral("Off — Normal sleep schedule"));
    EXPECT_EQ(view.keepAwakeCard()->glow(), BentoGlowAccent::none);
    view.keepAwakeButton()->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Keep Awake Enabled"));
    EXPECT_EQ(view.keepAwakeCard()->glow(), BentoGlowAccent::amber);
    // This session has no end time, so the subtitle says "Active" and the menu button uses the
    // same word where a remaining time would stand.
    EXPECT_EQ(view.keepAwakeCard()->subtitle(),
              shortTitle(rig.keepAwakeRig.controller->preferredMode()) + QStringLiteral(" • Active"));
    EXPECT_EQ(view.keepAwakeButton()->text(), QStringLiteral("Turn Off"));
    EXPECT_EQ(view.keepAwakeMenuButton()->text(), QStringLiteral("Awake · Active"));
    view.keepAwakeButton()->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Keep Awake Disabled"));

    // Without logind the controller's reason stands beside the button.
    rig.keepAwakeRig.assertions.failAlways = true;
    rig.keepAwakeRig.assertions.failure = QStringLiteral("logind is not running");
    view.keepAwakeButton()->click();
    EXPECT_EQ(view.feedback(), QStringLiteral("Keep Awake could not start"));
    // The short message goes to the status line and the cause to the card. The cause is matched in
    // part because the controller may put words around it.
    EXPECT_TRUE(view.keepAwakeFailure().contains(QStringLiteral("logind is not running")))
        << view.keepAwakeFailure().toStdString();
}

TEST(QuickTogglesPanel, GuardNotificationOpensTheSheetAndBringsThePanelForward)
{
    TogglesRig rig;
    // Set before make, since the services take their copy of the factory there.
    rig.makeGuardSheet = [](std::function<void()>) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("guardSheet"));
        return sheet;
    };
    // The view is built but not shown, which is the state in which a notification has to bring the
    // panel forward.
    QuickTogglesTabView& view = rig.make();
    // Hidden: the panel is asked to come forward, then the sheet opens.
    rig.center.post(QStringLiteral("Quorvel.OpenCameraMicGuard"));
    rig.settle();
    EXPECT_EQ(rig.panelShown, 1);
    ASSERT_NE(view.presentedSheet(), nullptr);
    EXPECT_EQ(view.presentedSheet()->objectName(), QStringLiteral("guardSheet"));
    // Kept so that the second notification can be shown to reuse this very sheet; comparing names
    // would not tell a new one from the old.
    QWidget* first = view.presentedSheet();
    // One sheet at a time; shown, the panel is not asked again.
    view.show();
    rig.settle();
    rig.center.post(QStringLiteral("Quorvel.OpenCameraMicGuard"));
    rig.settle();
    EXPECT_EQ(view.presentedSheet(), first);
    // The counter stays at one from the first, hidden round: a visible panel has no need to be
    // asked.
    EXPECT_EQ(rig.panelShown, 1);
    EXPECT_EQ(rig.sheets.shownSheets().size(), 1);
}

TEST(QuickTogglesPanel, PrivacyDisclosureKeepsItsStateAndLeavesNoEmptyCard)
{
    TogglesRig rig;
    {
        // The reference is confined to this block because the next call of shown destroys the view
        // it refers to.
        QuickTogglesTabView& view = rig.shown();
        ASSERT_NE(view.privacyDisclosure(), nullptr);
        EXPECT_FALSE(view.privacyCard()->isVisible());
        view.privacyDisclosure()->click();
        EXPECT_TRUE(view.privacyCard()->isVisible());
    }
    // The open state went to the settings at the click, which is how the new view below can start
    // with the card already open.
    EXPECT_TRUE(rig.settings.boolValue(QString::fromLatin1(QuickTogglesTabView::showMoreKey)));
    QuickTogglesTabView& again = rig.shown();
    EXPECT_TRUE(again.privacyCard()->isVisible());
    // The privacy rows act on their engine and open their sheet.
    again.presentationButton()->click();
    EXPECT_TRUE(rig.presentation.isPresentationActive());
    EXPECT_EQ(again.feedback(), QStringLiteral("Presentation Mode Engaged"));
    again.presentationSettingsButton()->click();
    // The settings button opens the sheet without switching the mode back; the two buttons of the
    // row do separate things.
    ASSERT_NE(again.presentedSheet(), nullptr);
    EXPECT_EQ(again.presentedSheet()->objectName(), QStringLiteral("presentationSheet"));
    // With the shields off the disclosure would hold nothing: it goes.
    rig.visibility.setShowPrivacyShields(false);
    rig.settle();
    EXPECT_EQ(again.privacyDisclosure(), nullptr);
}

// ---- the menus as the user reads them ---------------------------------------------------

TEST(QuickTogglesMenus, KeepAwakeMenuFollowsTheController)
{
    test::KeepAwakeRig rig;
    DesktopApplication editor;
    editor.id = QStringLiteral("org.example.Editor");
    editor.name = QStringLiteral("Editor");
    // The application is installed but not running, so it belongs in the nested list of installed
    // ones while the running list says it is empty.
    rig.installed = {editor};
    KeepAwakeController& keepAwake = rig.make();
    QMenu menu;
    // The menu asks for the network through a reference to this variable, so assigning it later
    // changes what the next fill shows.
    std::optional<QString> wifi;
    KeepAwakeMenu::Dependencies deps{[&wifi] { return wifi; }, {}, nullptr};
    const QString mode = shortTitle(KeepAwakeMode::displayAndSystem);

    KeepAwakeMenu::fill(menu, keepAwake, deps);
    QStringList lines = describeMenu(menu);
    // describeMenu turns the menu into lines: two spaces for each level of submenu, "▸" before a
    // submenu's title, "✓" for a ticked item, "(off)" for a disabled one and "-" for a separator.
    EXPECT_EQ(lines.value(0), QStringLiteral("Toggle Now (%1)").arg(mode));
    EXPECT_TRUE(lines.contains(QStringLiteral("▸ Mode: %1").arg(mode)));
    EXPECT_TRUE(lines.contains(QStringLiteral("  ✓ Display & System")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  (off) No running apps detected")));
    // Four spaces mean two levels down: the application sits in a submenu of a submenu.
    EXPECT_TRUE(lines.contains(QStringLiteral("    Editor"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("  Choose Application…")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  While Download ≥ 1.0 MB/s")));
    // There is no current network yet, so the item that would name it is left out instead of being
    // shown disabled.
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Keep Awake on Wi-Fi")));
    EXPECT_FALSE(lines.contains(QStringLiteral("! Turn Off")));

    // A two-hour session from "Timed Session".
    toggles::findItem(menu, QStringLiteral("2 Hours"))->trigger();
    ASSERT_TRUE(keepAwake.isActive());
    // A filled menu is a snapshot. It has to be filled again to show the new session, and filling
    // replaces the old items.
    KeepAwakeMenu::fill(menu, keepAwake, deps);
    lines = describeMenu(menu);
    EXPECT_EQ(lines.value(0), QStringLiteral("Turn Off"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  ✓ 2 Hours")));
    // While a session runs, turning off is offered twice, at the top and at the end; the end item
    // carries the "!" mark.
    EXPECT_EQ(lines.last(), QStringLiteral("! Turn Off"));

    // Bound to an application: ticked in both lists.
    toggles::findItem(menu, QStringLiteral("Editor"))->trigger();
    KeepAwakeMenu::fill(menu, keepAwake, deps);
    lines = describeMenu(menu);
    EXPECT_TRUE(lines.contains(QStringLiteral("    ✓ Editor")));
    // The application session took the place of the timed one, so the tick on "2 Hours" is gone.
    EXPECT_FALSE(lines.contains(QStringLiteral("  ✓ 2 Hours")));

    // Triggers: Wi-Fi cycles, the network's own item, threshold and schedule texts.
    toggles::findItem(menu, QStringLiteral("Turn Off"))->trigger();
    keepAwake.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::specificSSIDs);
    keepAwake.setNetworkTriggerThresholdMBps(0.2);
    // The stored schedule is read, altered and put back whole, so fields not touched here, such as
    // the weekdays, keep their values. That is checked further down.
    KeepAwakeSchedule schedule = keepAwake.schedule();
    schedule.isEnabled = false;
    // Times are minutes after midnight: 540 is 9 times 60, or 09:00, and 1050 is 17 times 60 plus
    // 30, or 17:30.
    schedule.startMinutes = 540;
    schedule.endMinutes = 1050;
    keepAwake.setSchedule(schedule);
    // The ampersand is chosen on purpose as a hard case: Qt menus take a single "&" as a shortcut
    // mark and swallow it, so the name must still read in full.
    wifi = QStringLiteral("Home & Office");
    KeepAwakeMenu::fill(menu, keepAwake, deps);
    lines = describeMenu(menu);
    // The mode is set to specific networks, so the item for any network is offered without a tick.
    EXPECT_TRUE(lines.contains(QStringLiteral("  While on Any Wi-Fi")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Keep Awake on Wi-Fi \"Home & Office\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  While Download ≥ 0.2 MB/s")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Weekly Schedule (09:00–17:30)")));
    // From specific networks the item goes to any network, and triggered once more it goes to off.
    // The menu is filled again between the two so that the item reflects the mode just set.
    toggles::findItem(menu, QStringLiteral("While on Any Wi-Fi"))->trigger();
    EXPECT_EQ(keepAwake.wifiTriggerMode(), KeepAwakeWiFiTriggerMode::anyWiFi);
    KeepAwakeMenu::fill(menu, keepAwake, deps);
    toggles::findItem(menu, QStringLiteral("While on Any Wi-Fi"))->trigger();
    EXPECT_EQ(keepAwake.wifiTriggerMode(), KeepAwakeWiFiTriggerMode::off);
    // One click does two things: it adds the current network to the watched ones and switches the
    // mode to specific networks, which was off a moment ago.
    toggles::findItem(menu, QStringLiteral("Keep Awake on Wi-Fi \"Home & Office\""))->trigger();
    EXPECT_EQ(keepAwake.wifiTriggerMode(), KeepAwakeWiFiTriggerMode::specificSSIDs);
    EXPECT_TRUE(keepAwake.watchedWiFiSSIDs().contains(QStringLiteral("Home & Office")));
    toggles::findItem(menu, QStringLiteral("Weekly Schedule (09:00–17:30)"))->trigger();
    EXPECT_TRUE(keepAwake.schedule().isEnabled);
    EXPECT_EQ(keepAwake.schedule().startMinutes, 540);
    // Switching the schedule on from the menu changes the flag and leaves times and weekdays
    // alone.
    EXPECT_EQ(keepAwake.schedule().weekdays, schedule.weekdays);

    // A stop reason while off ends the menu, without "Turn Off".
    keepAwake.enable(KeepAwakeDuration::indefinite);
    // The session ends with a reason, which the menu then shows as a disabled last line behind a
    // separator. With nothing running, the closing "Turn Off" is absent.
    keepAwake.disable(QStringLiteral("Charger unplugged"));
    KeepAwakeMenu::fill(menu, keepAwake, deps);
    lines = describeMenu(menu);
    EXPECT_EQ(lines.last(), QStringLiteral("(off) Charger unplugged"));
    EXPECT_EQ(lines.value(lines.size() - 2), QStringLiteral("-"));
}

TEST(QuickTogglesMenus, ChooseApplicationKeepsAwakeWhileTheChosenEntryRuns)
{
    test::KeepAwakeRig rig;
    KeepAwakeController::Dependencies d = rig.dependencies();
    // The entry is read from a real file with the C locale, so the name found doesn't depend on
    // the language of the machine running the test.
    d.readDesktopEntry = [](const QString& path) { return readDesktopEntryFile(path, {}, QLocale::c()); };
    KeepAwakeController keepAwake(rig.settings, rig.notifications, std::move(d));
    QTemporaryDir apps;
    const QString entry = apps.filePath(QStringLiteral("org.example.Player.desktop"));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The smallest entry the test needs: a type, a name and a command.
    file.write("[Desktop Entry]\nType=Application\nName=Player\nExec=/bin/false\n");
    file.close();
    std::optional<QString> picked;
    // The second function plays the file chooser. It returns whatever the variable holds, and no
    // value means the user closed it without choosing.
    KeepAwakeMenu::Dependencies deps{{}, [&picked] { return picked; }, nullptr};
    KeepAwakeMenu::chooseApplication(keepAwake, deps); // cancelled
    EXPECT_FALSE(keepAwake.isActive());
    picked = entry;
    KeepAwakeMenu::chooseApplication(keepAwake, deps);
    ASSERT_TRUE(keepAwake.isActive());
    EXPECT_EQ(keepAwake.sessionSource(), KeepAwakeSessionSource::untilAppQuits);
    // The identifier is the file's name without its ".desktop" ending, while the readable name
    // comes from the entry's Name line.
    EXPECT_EQ(keepAwake.untilAppTarget()->bundleIdentifier, QStringLiteral("org.example.Player"));
    EXPECT_EQ(keepAwake.untilAppTarget()->name, QStringLiteral("Player"));
}

TEST(QuickTogglesMenus, RecordingMenuCases)
{
    TogglesRig rig;
    RecordingMenu::Dependencies deps{rig.recorder.get(), &rig.center, [&rig] { ++rig.areaRecordings; },
                                     [&rig](std::optional<quint32> d) { rig.controlsShownOn.append(d); }, rig.meeting.get()};
    QMenu menu;
    // With no list of displays the menu can't offer them one by one and falls back to a single
    // item for the main display.
    RecordingMenu::fill(menu, deps, {});
    QStringList lines = describeMenu(menu);
    EXPECT_EQ(lines.value(0), QStringLiteral("Record Selected Area..."));
    EXPECT_EQ(lines.value(1), QStringLiteral("Meeting Recording (System Audio + Mic)"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Record Main Display")));

    rig.recorder->setSelectedQuality(RecordingQuality::high);
    // These displays are handed to the menu alone; the recorder's own backend still knows just its
    // display of 1440 by 900. That is why the quality line shows that size and not 1512 by 982.
    const QList<DisplayOption> displays{{7, QStringLiteral("Built-in Display"), 1512, 982, true},
                                        {9, QStringLiteral("DELL U2720Q"), 2560, 1440, false}};
    RecordingMenu::fill(menu, deps, displays);
    lines = describeMenu(menu);
    EXPECT_FALSE(lines.contains(QStringLiteral("Record Main Display")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Built-in Display (1512×982)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DELL U2720Q (2560×1440)")));
    // The size a recording of the main display has, not the preset's name.
    EXPECT_TRUE(lines.contains(QStringLiteral("▸ Quality: 1440×900 (60 FPS)"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("  ✓ High (1080p / 60 FPS)")));
    // Either state is accepted, since this test checks that the item is there and not its default.
    EXPECT_TRUE(lines.contains(QStringLiteral("Show Mouse Cursor")) || lines.contains(QStringLiteral("✓ Show Mouse Cursor")));
    toggles::findItem(menu, QStringLiteral("Record Selected Area..."))->trigger();
    EXPECT_EQ(rig.areaRecordings, 1);
    toggles::findItem(menu, QStringLiteral("Microphone Audio"))->trigger();
    // The lines were read before the click, so a tick in them means the sound was on and must now
    // be off, and the other way round.
    EXPECT_EQ(rig.recorder->captureMicrophone(), !lines.contains(QStringLiteral("✓ Microphone Audio")));

    // A start item while the recorder is not idle starts nothing.
    rig.recorder->finishCompressing(QStringLiteral("/tmp/a.mov"));
    // A completed recording is not busy, so the menu still offers the start items, yet the
    // recorder is not idle either. The trigger has to notice that and leave the controls hidden.
    RecordingMenu::fill(menu, deps, displays);
    toggles::findItem(menu, QStringLiteral("DELL U2720Q (2560×1440)"))->trigger();
    EXPECT_TRUE(rig.controlsShownOn.isEmpty());

    // Busy: only "Stop Recording", which asks the host whatever the state.
    QStringList posted;
    QObject::connect(&rig.center, &NotificationCenter::posted, &rig.center,
                     [&posted](const QString& name, const QVariantMap&) { posted.append(name); });
    rig.recorder->beginCompressing();
    RecordingMenu::fill(menu, deps, displays);
    // A busy recorder reduces the whole menu to one line, so displays, sound and quality cannot be
    // changed halfway through.
    EXPECT_EQ(describeMenu(menu), QStringList{QStringLiteral("! Stop Recording")});
    toggles::findItem(menu, QStringLiteral("Stop Recording"))->trigger();
    // The item doesn't stop the recorder itself; it posts a request and leaves the rest to whoever
    // listens.
    EXPECT_EQ(posted, QStringList{QStringLiteral("Quorvel.ToggleScreenRecorder")});
}

TEST(QuickTogglesMenus, SoundThatCannotBeRecordedIsOffWithTheReason)
{
    TogglesRig rig;
    rig.audio.available = false;
    RecordingMenu::Dependencies deps{rig.recorder.get(), &rig.center, [&rig] { ++rig.areaRecordings; },
                                     [&rig](std::optional<quint32> d) { rig.controlsShownOn.append(d); }, rig.meeting.get()};
    QMenu menu;
    RecordingMenu::fill(menu, deps, {});
    const QStringList lines = describeMenu(menu);
    const qsizetype system = lines.indexOf(QStringLiteral("(off) System Audio (Speaker / Meeting)"));
    // A missing line gives -1, and the offsets below would then point at unrelated lines, so the
    // test ends here and prints the menu.
    ASSERT_GE(system, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // Each sound item is followed directly by a line with its reason, so the two pairs take up
    // four lines in a row.
    EXPECT_EQ(lines.value(system + 1), QStringLiteral("(off) System sound cannot be recorded: No sound server is running."));
    EXPECT_EQ(lines.value(system + 2), QStringLiteral("(off) Microphone Audio"));
    EXPECT_EQ(lines.value(system + 3),
              QStringLiteral("(off) The microphone cannot be recorded: No sound server is running."));
    // The item is shown as off, but the stored choice is not rewritten. Otherwise a short loss of
    // the sound server would silently turn the microphone off for later recordings.
    EXPECT_TRUE(rig.recorder->captureMicrophone()) << "the user's choice is kept for when the server is back";
    menu.show();
    test::saveScreenshot(&menu, QStringLiteral("toggles-recording-menu-no-sound"));
    menu.hide();

    // The menu is filled again to ask anew. The tick comes back without any click, because the
    // choice was never changed.
    rig.audio.available = true;
    RecordingMenu::fill(menu, deps, {});
    EXPECT_TRUE(describeMenu(menu).contains(QStringLiteral("✓ Microphone Audio")));
}

TEST(QuickTogglesMenus, MeetingRecordingTurnsSoundOnForThatRecordingOnly)
{
    TogglesRig rig;
    // Both sounds start off, so anything found on later must have been turned on by the meeting
    // switches.
    rig.recorder->setCaptureSystemAudio(false);
    rig.recorder->setCaptureMicrophone(false);
    rig.meeting->begin();
    EXPECT_TRUE(rig.recorder->captureSystemAudio());
    EXPECT_TRUE(rig.recorder->captureMicrophone());
    rig.recorder->beginCompressing(); // busy: the recording runs
    EXPECT_TRUE(rig.recorder->captureMicrophone());
    // The recorder leaves its busy state, which is the signal to put both settings back to what
    // they were before begin and to stop holding them.
    rig.recorder->finishCompressing(QStringLiteral("/tmp/m.mov")); // over
    EXPECT_FALSE(rig.recorder->captureSystemAudio());
    EXPECT_FALSE(rig.recorder->captureMicrophone());
    EXPECT_FALSE(rig.meeting->isHolding());
}

TEST(QuickTogglesMenus, EmptyTrashQuestionDefaultsToCancel)
{
    // The sheet is built without being run, so its wording and its buttons can be examined without
    // anyone answering it.
    const std::unique_ptr<ConfirmationSheet> box = EmptyTrashConfirmation::makeBox(nullptr, 3, 2048);
    EXPECT_EQ(box->question(), QStringLiteral("Empty the Trash?"));
    EXPECT_TRUE(box->detail().contains(QStringLiteral("3 items")));
    ASSERT_NE(box->defaultButton(), nullptr);
    // Enter and Escape lead to the same button, so neither key can delete anything by accident.
    EXPECT_EQ(box->defaultButton(), box->escapeButton());
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Cancel"));
    auto* empty = box->findChild<QPushButton*>(QStringLiteral("emptyTrash"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), QStringLiteral("Empty Trash"));
    // No button has been pressed yet, and an unanswered question must count as a no.
    EXPECT_FALSE(EmptyTrashConfirmation::chosen(*box));
}

// ---- the contact sheet ----------------------------------------------------------------------

TEST(QuickTogglesPanel, ContactSheet)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // The language holds for this scope and is set before the rig and the view are made, so
        // their texts are built in it.
        const test::InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const QString name = QLatin1String(scheme == ColorScheme::dark ? "dark" : "light");
            TogglesRig rig;
            // A value, even "off", makes the hidden-files cell appear, and the two pins below
            // bring in the "Close Pins" cell, so the pictures cover cells that the default rig
            // leaves out.
            rig.hiddenFiles.value = false;
            rig.pins = 2;
            auto* view = new QuickTogglesTabView(rig.services());
            // The shot is declared after the rig and so goes first, while the services used by its
            // view are still there.
            test::ViewShot shot(view, QSize(500, 860), scheme);
            // Without this answer the Trash cell would be drawn in its busy state, and the picture
            // is meant to show the panel at rest.
            rig.measure.finish(TogglesRig::trashOf(3, 40960));
            rig.settle();
            // Animations are brought to their end before each picture, so it doesn't catch a
            // control halfway.
            view->settleAnimations();
            sheet.add(QStringLiteral("idle, %1").arg(name), shot);

            // The states build on each other: the recording and the timed session begun here are
            // still running in the third picture of the row.
            rig.recorder->beginCompressing();
            rig.keepAwakeRig.controller->enable(KeepAwakeDuration::twoHours);
            view->showFeedback(QStringLiteral("Keep Awake Enabled"));
            rig.settle();
            view->settleAnimations();
            sheet.add(QStringLiteral("recording, timed keep-awake, %1").arg(name), shot);

            view->privacyDisclosure()->click();
            view->showFeedback(QStringLiteral("Could not eject \"USB\": in use"), true);
            rig.settle();
            view->settleAnimations();
            sheet.add(QStringLiteral("privacy open, a failure, %1").arg(name), shot);
            sheet.newRow();
        }
        // A second break after the two schemes sets the languages apart on the sheet.
        sheet.newRow();
    }
    // save gives back where the picture went, so an empty answer means nothing was written.
    EXPECT_FALSE(sheet.save(QStringLiteral("quick-toggles-contact-sheet.png")).isEmpty());
}

// ---- the presentation privacy sheet ---------------------------------------------------------

// The sheet over the engine on a desktop that records every change; the
// spinner's frame is held until the test lets the mode change go on.
struct PresentationSheetRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    test::RecordingDesktopControl desktop;
    PresentationPrivacyEngine engine{PresentationPrivacyEngine::Dependencies{
        settings, desktop, dir.filePath(QStringLiteral("Wallpapers")), [] { return Date(5000); }}};
    QString shortcut = QStringLiteral("Ctrl+Alt+Super+P");
    // The one call the sheet has put off until its spinner is drawn. A later call would take its
    // place, so a test lets it go before it starts another mode change.
    std::function<void()> held;
    int closed = 0;

    // The caller owns the sheet. The sheet reads the shortcut through a function, so changing the
    // field shows up the next time the footer is written.
    PresentationPrivacySheet* make()
    {
        return new PresentationPrivacySheet({&engine, [this] { return shortcut; }, [this] { ++closed; },
                                             [this](QObject*, std::function<void()> call) { held = std::move(call); }});
    }
    void letGo()
    {
        // A sheet that scheduled nothing fails here with a clear message instead of calling an
        // empty function.
        ASSERT_TRUE(held);
        // The field is emptied before the call runs, so the same step can't be let go twice, and
        // anything newly scheduled during the call is kept.
        std::exchange(held, nullptr)();
    }
};

TEST(PresentationPrivacySheet, SwitchesKeepTheUsersProgramsAndTheModeShowsEachStepsOutcome)
{
    PresentationSheetRig rig;
    PresentationPrivacyPreferences custom;
    // One made-up program and one real one, so the test covers entries a user added and not just
    // those known by default.
    custom.customCommunicationBundleIDs = {QStringLiteral("org.example.Chat"), QStringLiteral("im.riot.Riot")};
    rig.engine.setPreferences(custom);
    std::unique_ptr<PresentationPrivacySheet> sheet(rig.make());

    // Each switch is stored at once; the user's own programs pass through.
    sheet->stepSwitch(PresentationStep::wallpaper)->click();
    // Clicked twice, this switch ends where it began. The expected preferences therefore differ
    // from the start in the wallpaper alone.
    sheet->stepSwitch(PresentationStep::notifications)->click();
    sheet->stepSwitch(PresentationStep::notifications)->click();
    PresentationPrivacyPreferences expected = custom;
    expected.applyNeutralWallpaper = false;
    EXPECT_EQ(rig.engine.preferences(), expected);
    // What another view stored shows once the sheet comes up again.
    expected.hideDesktopIcons = false;
    // The change goes to the engine directly, past the sheet, which is why the sheet has to read
    // again when it is shown.
    rig.engine.setPreferences(expected);
    sheet->show();
    EXPECT_FALSE(sheet->stepSwitch(PresentationStep::desktopIcons)->isChecked());
    // This turns the icons step back on, so it is due to run when the mode is engaged below. The
    // check is on the user's programs, which must survive a change made after the outside one.
    sheet->stepSwitch(PresentationStep::desktopIcons)->click();
    EXPECT_EQ(rig.engine.preferences().customCommunicationBundleIDs, custom.customCommunicationBundleIDs);

    EXPECT_EQ(sheet->footerText(), QStringLiteral("Shortcut: Ctrl+Alt+Super+P"));
    EXPECT_EQ(sheet->coveredNames(), PresentationPrivacyEngine::defaultCommunicationProgramNames());
    EXPECT_TRUE(sheet->coveredNames().contains(QStringLiteral("Thunderbird")));
    EXPECT_EQ(sheet->statusTitle(), QStringLiteral("Presentation Mode Ready"));
    EXPECT_EQ(sheet->outcomeText(PresentationStep::desktopIcons), QString()) << "nothing ran yet";

    // Engaging: the spinner first, then the steps; the failing one says so, the others went on.
    rig.desktop.failing = test::Fail::notifications;
    // Pressing only schedules the change. The sheet turns busy at once and the engine stays
    // untouched until letGo, which gives the spinner a chance to be drawn before the work blocks
    // it.
    sheet->pressModeButton();
    EXPECT_TRUE(sheet->isBusy());
    EXPECT_EQ(sheet->modeButton()->text(), QStringLiteral("Engaging…"));
    EXPECT_FALSE(rig.engine.isPresentationActive()) << "nothing changes before the spinner is drawn";
    sheet->pressModeButton(); // pressed again while busy: ignored
    rig.letGo();
    EXPECT_FALSE(sheet->isBusy());
    EXPECT_TRUE(rig.engine.isPresentationActive());
    EXPECT_EQ(sheet->statusTitle(), QStringLiteral("Presentation Privacy Mode is Active"));
    EXPECT_EQ(sheet->outcomeText(PresentationStep::desktopIcons), QStringLiteral("Done"));
    // A step the user switched off reads "Off" and not as a failure; the wallpaper was switched
    // off at the start of this test.
    EXPECT_EQ(sheet->outcomeText(PresentationStep::wallpaper), QStringLiteral("Off"));
    // This is the step made to fail above. The mode still counts as active, since one step that
    // can't be done doesn't hold up the others.
    EXPECT_EQ(sheet->outcomeText(PresentationStep::notifications), QStringLiteral("Unavailable on this desktop"));
    EXPECT_EQ(sheet->outcomeText(PresentationStep::applications), QStringLiteral("Done"));
    // The summary claims only what was done: no wallpaper (off), no paused notifications (unavailable).
    EXPECT_EQ(sheet->statusCaption(), QStringLiteral("Desktop icons hidden • Communication apps hidden"));
    // The engine's report is checked against the desktop's own record, so "Done" stands for a
    // program that was really hidden.
    EXPECT_TRUE(rig.desktop.log.contains(QStringLiteral("hidden org.telegram.desktop")));

    // Toggled elsewhere (the shortcut, the header), the sheet follows; a new shortcut shows too.
    rig.shortcut = QStringLiteral("Ctrl+Alt+Super+O");
    // Toggling the engine directly goes through no spinner, so there is no held call to let go and
    // the sheet changes during the call.
    rig.engine.togglePresentationMode();
    EXPECT_EQ(sheet->statusTitle(), QStringLiteral("Presentation Mode Ready"));
    // The footer asked for the shortcut again when the mode changed; the new keys were set without
    // telling the sheet.
    EXPECT_EQ(sheet->footerText(), QStringLiteral("Shortcut: Ctrl+Alt+Super+O"));
    rig.engine.togglePresentationMode();
    EXPECT_EQ(sheet->statusTitle(), QStringLiteral("Presentation Privacy Mode is Active"));
    EXPECT_EQ(sheet->outcomeText(PresentationStep::applications), QStringLiteral("Done")) << "the last step's outcome too";
}

TEST(PresentationPrivacySheet, ContactSheet)
{
    test::ContactSheet contact;
    for (const QString& code : test::sheetLanguages()) {
        const test::InterfaceLanguage language(code);
        // The sheet takes the popover's scheme: light in a light popover, dark in a dark one.
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            PresentationSheetRig rig;
            // One step fails in these pictures so that the engaged state shows a finished and an
            // unavailable outcome side by side.
            rig.desktop.failing = test::Fail::notifications;
            auto* sheet = rig.make();
            test::ViewShot shot(sheet, sheet->sizeHint(), scheme);
            // A pixel near the top edge, halfway across, where the background is expected and no
            // text. Lightness runs from 0 to 255, so 128 parts a light canvas from a dark one.
            const QColor canvas = shot.grab().pixelColor(sheet->width() / 2, 2);
            EXPECT_EQ(canvas.lightness() > 128, scheme == ColorScheme::light) << canvas.name().toStdString();
            // Each state laid out as the event loop would before it is drawn.
            const auto grab = [&]() -> const test::ViewShot& {
                QCoreApplication::processEvents();
                return shot;
            };
            const QString tone = QLatin1String(scheme == ColorScheme::light ? "light, " : "dark, ");
            contact.add(tone + QStringLiteral("ready"), grab());
            // The held call is left waiting while the next picture is taken, which keeps the sheet
            // in its short engaging state.
            sheet->pressModeButton();
            contact.add(tone + QStringLiteral("engaging"), grab());
            rig.letGo();
            contact.add(tone + QStringLiteral("engaged, notifications unavailable"), grab());
            contact.newRow();
        }
    }
    EXPECT_FALSE(contact.save(QStringLiteral("presentation-sheet-contact-sheet.png")).isEmpty());
}

} // namespace
} // namespace quorvel
