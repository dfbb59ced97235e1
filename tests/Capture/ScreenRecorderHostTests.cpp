// The recorder's host over the recorder in virtual time with a fake
// pipeline: what each request does in each state, the stop sequence with the
// move out of the runtime folder (a taken name, a failing copy), the
// re-encode with its progress and savings rule, a failed recording's movie;
// then the controls bar's texts and placement, the area picker's rules and
// the editor's loading, range and file actions, offscreen, with contact
// sheets of all three.
#include "RecorderRig.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QToolButton>

#include "Quorvel/Capture/ScreenRecorderHostController.h"
#include "Quorvel/Capture/ScreenRecordingAreaSelectionWindow.h"
#include "Quorvel/Capture/RecordingPreviewSurface.h"
#include "Quorvel/Capture/ScreenRecordingEditorView.h"
#include "Quorvel/Capture/ScreenRecordingEditorWindowController.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/FakeMoviePreviewPlayer.h"
#include "Quorvel/Capture/ScreenRecordingOverlayWindow.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>

namespace quorvel {
namespace {

using test::ManualRecorderClock;
using test::Rig;

// Looked at by a person: every frame on one sheet in the build folder.
void saveSheet(const QList<QImage>& frames, const QString& name)
{
    // Frames are labelled from 1 in the order they were taken. The save is expected to return a
    // path, and an empty one fails the test.
    test::ContactSheet sheet;
    for (qsizetype i = 0; i < frames.size(); ++i)
        sheet.add(QString::number(i + 1), frames[i]);
    EXPECT_FALSE(sheet.save(name + QStringLiteral(".png")).isEmpty());
}

// Keeps the cards instead of showing them, so a test can read their titles and texts and also run
// a card's tap action later. Dismissing does nothing, so a card stays in the list.
class RecordingCards final : public HeadsUpPresenter {
public:
    void show(const HeadsUpCard& card) override { cards.append(card); }
    void dismiss(bool) override {}
    QStringList titles() const
    {
        QStringList out;
        for (const HeadsUpCard& card : cards)
            out.append(card.title);
        return out;
    }
    QList<HeadsUpCard> cards;
};

// The real file steps, with a copy that can be made to fail.
class FailableFiles final : public MediaFileOps {
public:
    int createExclusive(const QString& path, std::unique_ptr<Claim>* claim) override { return real.createExclusive(path, claim); }
    int renameNoReplace(const QString& from, const QString& to) override { return real.renameNoReplace(from, to); }
    // Any value other than 0 is returned as the error without touching a file, so source and
    // destination stay as they were. With 0 the real copy runs. The other steps go straight
    // through to the real ones.
    int copyNoReplace(const QString& from, const QString& to) override
    {
        return copyError ? copyError : real.copyNoReplace(from, to);
    }
    void remove(const QString& path) override { real.remove(path); }
    void sweepUnclaimed(const QString& folder, const QString& prefix, const QString& suffix) override
    {
        real.sweepUnclaimed(folder, prefix, suffix);
    }
    PosixMediaFileOps real;
    // An errno value such as ENOSPC, or 0 for a copy that works.
    int copyError = 0;
};

// A complete host over the fake recorder. What the host would show, open or ask for is written
// into events in the order it happens, so a test can compare whole sequences. The host is the last
// member and so is destroyed first, while everything its callbacks use still exists.
struct HostRig {
    Rig recorder;
    NotificationCenter notifications;
    RecordingCards cards;
    FailableFiles files;
    QTemporaryDir saveFolder;
    QStringList events; // bar shown/hidden, picker, opened files
    MediaCompressionPreferences preferences;
    // Empty until a test sets it, and calling it empty would throw; a test that switches
    // re-encoding on has to provide it.
    std::function<MediaCompressionResult(const QString&, VideoCompressionPreset, double,
                                         const VideoCompressionProgressCallback&)>
        compress;
    // The minimum saving the host passes on, as a fraction and not as the percentage in the
    // preferences.
    QList<double> savingsAsked;
    // The picker's two callbacks are kept so that a test can confirm an area or report a failure
    // at a moment of its choice, even after another recording has begun.
    std::function<void(QRectF, quint32)> pickerConfirm;
    std::function<void(const QString&)> pickerUnavailable;
    QStringList alerts;
    std::unique_ptr<ScreenRecorderHostController> host;

    HostRig()
    {
        // Filled in by position, so the empty braces must keep the order of the host's dependency
        // fields. The assignments below replace the ones the tests need.
        ScreenRecorderHostController::Dependencies d{*recorder.engine, &notifications, {}, {}, {}, &cards, {}, {},
                                                     files, {}, {}, {}, {}, {}};
        // Read again at each call, so a test may change the preferences after the rig is built.
        // The callbacks hold this rig's address, so it must not be moved.
        d.compressionPreferences = [this] { return preferences; };
        d.compress = [this](const QString& movie, VideoCompressionPreset preset, double minimum,
                            const VideoCompressionProgressCallback& progress) {
            savingsAsked.append(minimum);
            return compress(movie, preset, minimum, progress);
        };
        // Runs the work at once on the calling thread, which makes the re-encode finish at a known
        // point with no waiting.
        d.runInBackground = [](std::function<void()> work) { work(); };
        d.reveal = [this](const QString& file) { events.append(QStringLiteral("reveal ") + file); };
        d.saveDirectory = [this] { return saveFolder.path(); };
        // The clock stands still, so every recording of a test asks for the same file name. That
        // is how a name already taken comes about.
        d.now = [] { return QDateTime(QDate(2026, 12, 19), QTime(13, 45, 12)); };
        // No display is written as "main", which keeps a bar without a given display apart from
        // one for a certain id.
        d.showControls = [this](std::optional<quint32> display) {
            events.append(QStringLiteral("bar on %1").arg(display ? QString::number(*display) : QStringLiteral("main")));
        };
        d.hideControls = [this] { events.append(QStringLiteral("bar hidden")); };
        d.pickArea = [this](std::function<void(QRectF, quint32)> confirmed, std::function<void(const QString&)> unavailable) {
            events.append(QStringLiteral("picker"));
            pickerConfirm = std::move(confirmed);
            pickerUnavailable = std::move(unavailable);
        };
        d.openRecording = [this](const QString& file) { events.append(QStringLiteral("open ") + file); };
        d.alert = [this](const QString& title, const QString& text) { alerts.append(title + QStringLiteral(": ") + text); };
        host = std::make_unique<ScreenRecorderHostController>(std::move(d));
    }
    ScreenRecorderEngine& engine() { return *recorder.engine; }
    const RecordingState& state() { return recorder.engine->state(); }
    void settle() { ManualRecorderClock::settle(); }
    // 3.5 s are the countdown and half a second of recording. A failed ASSERT in here leaves this
    // helper only, and the calling test goes on.
    void record()
    {
        host->toggleRecording(RecordingTarget::fullDisplay());
        recorder.clock.advance(3.5);
        ASSERT_TRUE(state().is<RecordingState::Recording>());
    }
    // The name the fixed clock leads to. It holds as long as no earlier file has taken it.
    QString savedName() const { return saveFolder.filePath(QStringLiteral("Quorvel Recording 2026-12-19 at 13.45.12.mov")); }
};

// Goes through a whole round: toggle, countdown, recording, toggle again, move into the user's
// folder, editor. Two more recordings' worth of rules follow: a completed state does not block the
// next start, and an existing file is not overwritten.
TEST(ScreenRecorderHost, ToggleShowsTheBarFirstThenRecordsAndTheStopSavesTheMovieWhereTheUserFindsIt)
{
    HostRig rig;
    rig.host->toggleRecording(RecordingTarget::fullDisplay());
    // Checked before any time passes, so the bar does not depend on the countdown having begun.
    EXPECT_EQ(rig.events, QStringList{QStringLiteral("bar on main")}) << "the bar comes before the start";
    rig.recorder.clock.advance(3.5);
    ASSERT_TRUE(rig.state().is<RecordingState::Recording>());
    // Noted now, so that the file can be looked for again at its old place after the move.
    const QString privateMovie = rig.recorder.movie();
    ASSERT_TRUE(QFile::exists(privateMovie));

    rig.host->toggleRecording(RecordingTarget::fullDisplay()); // the target is ignored
    rig.settle();
    // Without re-encoding the bar goes before the stop (and once more at its end).
    EXPECT_EQ(rig.events, (QStringList{QStringLiteral("bar on main"), QStringLiteral("bar hidden"),
                                       QStringLiteral("bar hidden"), QStringLiteral("open ") + rig.savedName()}));
    EXPECT_TRUE(QFile::exists(rig.savedName()));
    EXPECT_FALSE(QFile::exists(privateMovie)) << "nothing stays in the runtime folder";
    // The completed state has to name the new place, since the old path no longer leads to a file.
    EXPECT_EQ(rig.state(), RecordingState::completed(rig.savedName()));

    // A finished recording does not hold the next one up: the toggle starts at once.
    rig.events.clear();
    rig.host->toggleRecording(RecordingTarget::display(7, QStringLiteral("HDMI-1")));
    // One request is enough: the toggle starts a new recording from completed instead of first
    // going back to idle.
    EXPECT_EQ(rig.events, QStringList{QStringLiteral("bar on 7")});
    rig.recorder.clock.advance(3.5);
    EXPECT_TRUE(rig.state().is<RecordingState::Recording>());
    EXPECT_EQ(rig.recorder.log.requests.last().target, RecordingTarget::display(7, QStringLiteral("HDMI-1")));
    EXPECT_TRUE(QFile::exists(rig.savedName())) << "the finished file is the user's";

    // The second recording of the same second gets the next free name.
    rig.host->stopAndOpenEditor();
    rig.settle();
    // The clock gives the same second again and the first movie is still there, so a 2 is put
    // before the suffix.
    EXPECT_EQ(rig.state(), RecordingState::completed(rig.saveFolder.filePath(
                               QStringLiteral("Quorvel Recording 2026-12-19 at 13.45.12 2.mov"))));
}

// Each row brings the host into a state, makes one request and compares the events that follow and
// the state it ends in. Most of the preparations clear the events, so that the request's own
// remain.
TEST(ScreenRecorderHost, RequestsInEachState)
{
    // The notification row calls startListening twice. If that registered two listeners, one post
    // would toggle twice and the second toggle would stop the countdown; the row expects it to be
    // running.
    const struct {
        const char* name;
        std::function<void(HostRig&)> reach;
        std::function<void(HostRig&)> request;
        QStringList events;
        const char* endState; // idle, countdown, recording, completed
    } rows[] = {
        {"toggle in the countdown stops the start",
         [](HostRig& r) { r.host->toggleRecording({}); r.recorder.clock.advance(1); r.events.clear(); },
         [](HostRig& r) { r.host->toggleRecording({}); }, {QStringLiteral("bar hidden"), QStringLiteral("bar hidden")},
         "idle"},
        {"area while recording stops and shows no picker", [](HostRig& r) { r.record(); r.events.clear(); },
         [](HostRig& r) { r.host->startAreaRecording(); }, {QStringLiteral("bar hidden"), QStringLiteral("bar hidden")},
         "completed"},
        {"area from idle shows the picker only", [](HostRig&) {}, [](HostRig& r) { r.host->startAreaRecording(); },
         {QStringLiteral("picker")}, "idle"},
        {"the notification toggles", [](HostRig& r) { r.host->startListening(); r.host->startListening(); },
         [](HostRig& r) { r.notifications.post(QStringLiteral("Quorvel.ToggleScreenRecorder")); },
         {QStringLiteral("bar on main")}, "countdown"},
        {"a start while recording is ignored", [](HostRig& r) { r.record(); r.events.clear(); },
         [](HostRig& r) { r.host->beginRecording(RecordingTarget::display(3, {})); }, {}, "recording"},
    };
    for (const auto& row : rows) {
        HostRig rig;
        row.reach(rig);
        row.request(rig);
        rig.settle();
        // Long enough for a wrongly started countdown to show, and too short for one to end: 1.5 s
        // after its start it is still counting.
        rig.recorder.clock.advance(1.5);
        QStringList events = rig.events;
        // The path after "open" lies in a temporary folder that differs between runs, so these
        // entries are left out of the comparison.
        events.removeIf([](const QString& e) { return e.startsWith(QLatin1String("open ")); });
        EXPECT_EQ(events, row.events) << row.name;
        const QString end = QString::fromLatin1(row.endState);
        const RecordingState& s = rig.state();
        // Only the kind of state is compared, because the count, the duration and the path would
        // differ from row to row.
        const bool matches = (end == QLatin1String("idle") && s.is<RecordingState::Idle>())
            || (end == QLatin1String("countdown") && s.is<RecordingState::Countdown>())
            || (end == QLatin1String("recording") && s.is<RecordingState::Recording>())
            || (end == QLatin1String("completed") && s.is<RecordingState::Completed>());
        EXPECT_TRUE(matches) << row.name;
    }
}

// A confirmed area starts a recording on the display it was drawn on. The picker stays open for a
// while, so the host has to look at the state again when the confirmation arrives.
TEST(ScreenRecorderHost, TheAreaPickedStartsOnItsDisplayUnlessARecordingBeganMeanwhile)
{
    HostRig rig;
    rig.host->startAreaRecording();
    // Makes sure the picker was opened, as calling an empty function below would throw.
    ASSERT_TRUE(rig.pickerConfirm);
    rig.pickerConfirm(QRectF(100, 100, 300, 200), 42);
    EXPECT_EQ(rig.events, (QStringList{QStringLiteral("picker"), QStringLiteral("bar on 42")}));
    rig.recorder.clock.advance(3.5);
    ASSERT_EQ(rig.recorder.log.requests.size(), 1);
    // The target carries the rectangle together with the display's id; the id alone also decides
    // where the bar goes.
    EXPECT_EQ(rig.recorder.log.requests[0].target, RecordingTarget::customArea(QRectF(100, 100, 300, 200), 42));

    HostRig late;
    late.host->startAreaRecording();
    // Starts a full-display recording while the picker's callback is still held, so the
    // confirmation below comes too late.
    late.record();
    late.events.clear();
    late.pickerConfirm(QRectF(0, 0, 50, 50), 1);
    EXPECT_TRUE(late.events.isEmpty()) << "the confirmation is dropped";
}

// If the picker cannot serve a screen, the host shows an alert and goes no further: no card, no
// bar and no request.
TEST(ScreenRecorderHost, AScreenWithoutADisplaySaysWhichAndWhy)
{
    HostRig rig;
    rig.host->startAreaRecording();
    ASSERT_TRUE(rig.pickerUnavailable);
    rig.pickerUnavailable(QStringLiteral("The screen HDMI-1 (1920 × 1080 at 1440, 0) cannot be recorded: …"));
    // Told whole, in a window of its own: a card would cut so long a text.
    EXPECT_EQ(rig.alerts, QStringList{QStringLiteral("Cannot Record This Screen: The screen HDMI-1 (1920 × 1080 at "
                                                     "1440, 0) cannot be recorded: …")});
    EXPECT_TRUE(rig.cards.cards.isEmpty());
    // More than a countdown, so a start begun in spite of the failure would have made a request by
    // now.
    rig.recorder.clock.advance(3.5);
    EXPECT_TRUE(rig.recorder.log.requests.isEmpty());
    EXPECT_EQ(rig.events, QStringList{QStringLiteral("picker")}) << "no bar for a recording that cannot start";
}

// The second stop arrives before the first has finished its work. It must not save the movie a
// second time or open a second editor.
TEST(ScreenRecorderHost, TwoStopsAtOnceSaveOneMovie)
{
    HostRig rig;
    rig.record();
    rig.events.clear();
    rig.host->stopAndOpenEditor();
    rig.host->stopAndOpenEditor();
    rig.settle();
    EXPECT_EQ(rig.events.count(QStringLiteral("open ") + rig.savedName()), 1);
    // Counts the files on disk as well, since a second copy under the next free name would not
    // show in the event above.
    EXPECT_EQ(QDir(rig.saveFolder.path()).entryList(QDir::Files).size(), 1);
}

// A movie that cannot be moved is still a finished recording. It stays in the runtime folder, the
// completed state and the editor use that path, and a card tells the user where it is.
TEST(ScreenRecorderHost, AFailingCopyLeavesTheMovieWhereItWasAndSaysSo)
{
    HostRig rig;
    // The error of a full disk. It is set before the recording, although it matters only at the
    // move after the stop.
    rig.files.copyError = ENOSPC;
    rig.record();
    const QString privateMovie = rig.recorder.movie();
    rig.host->stopAndOpenEditor();
    rig.settle();
    EXPECT_TRUE(QFile::exists(privateMovie));
    EXPECT_EQ(rig.state(), RecordingState::completed(privateMovie));
    EXPECT_TRUE(rig.events.contains(QStringLiteral("open ") + privateMovie));
    ASSERT_EQ(rig.cards.titles(), QStringList{QStringLiteral("Recording Not Moved")});
    // The card has to contain the folder's path, because the user would not look for a recording
    // there.
    EXPECT_TRUE(rig.cards.cards[0].subtitle.contains(QFileInfo(privateMovie).path())) << rig.cards.cards[0].subtitle.toStdString();
    // The file lies outside the temporary save folder, which removes just its own content, so the
    // test deletes it.
    QFile::remove(privateMovie);
}

// After an error the toggle does not start anew: it stops, and the partial movie goes the same way
// as a complete one, into the user's folder and the editor.
TEST(ScreenRecorderHost, AFailedRecordingsMovieIsSavedAndOpened)
{
    HostRig rig;
    rig.record();
    const QString privateMovie = rig.recorder.movie();
    rig.recorder.log.callbacks.onError(Error(QStringLiteral("the display went away")));
    rig.settle();
    ASSERT_TRUE(rig.state().is<RecordingState::Failed>());
    // Completed is not under way although it follows a recording, while failed still is, because
    // its movie waits to be saved.
    EXPECT_FALSE(ScreenRecorderHostController::isUnderWay(RecordingState::completed({})));
    EXPECT_TRUE(ScreenRecorderHostController::isUnderWay(rig.state())) << "the tray offers Stop Recording";
    rig.events.clear();
    rig.host->toggleRecording({});
    rig.settle();
    EXPECT_EQ(rig.events, (QStringList{QStringLiteral("bar hidden"), QStringLiteral("bar hidden"),
                                       QStringLiteral("open ") + rig.savedName()}));
    EXPECT_TRUE(QFile::exists(rig.savedName()));
    EXPECT_FALSE(QFile::exists(privateMovie));
}

// Covers the re-encode after a stop: the saving asked for, the progress, the bar, the choice of
// file, the card and its tap, and a report that comes too late. A second host shows that a failing
// encoder costs nothing but the smaller file.
TEST(ScreenRecorderHost, CompressionShowsProgressKeepsTheSmallerFileAndIgnoresLateReports)
{
    // The percentage is held between 0 and 50 before it becomes a fraction: -5 gives 0, 30 gives
    // 0.3 and 80 gives 0.5.
    for (const auto& [percent, fraction] : {std::pair{-5, 0.0}, {30, 0.3}, {80, 0.5}})
        EXPECT_DOUBLE_EQ(ScreenRecorderHostController::minimumSavingsFraction(percent), fraction) << percent;

    HostRig rig;
    rig.preferences.compressRecordingsAutomatically = true;
    rig.preferences.keepOriginals = false;
    rig.preferences.minimumSavingsPercent = 30;
    // Keeps the progress callback beyond the end of the re-encode, to be called once more when the
    // state is already completed.
    VideoCompressionProgressCallback lateReport;
    QList<RecordingState> seen;
    QObject::connect(rig.recorder.engine.get(), &ScreenRecorderEngine::stateChanged, [&] { seen.append(rig.state()); });
    // Stands for the encoder: it reports progress once, puts a real but empty file beside the
    // original and claims 250 of 1000 bytes. That is a saving of 75 percent, well over the 30
    // asked for.
    rig.compress = [&](const QString& movie, VideoCompressionPreset, double, const VideoCompressionProgressCallback& progress) {
        progress({VideoCompressionStage::encoding, 0.427});
        lateReport = progress;
        const QString output = QFileInfo(movie).path() + QStringLiteral("/Clip 2.mov");
        QFile(output).open(QIODevice::WriteOnly);
        MediaCompressionResult result;
        result.originalURL = movie;
        result.outputURL = output;
        result.originalBytes = 1000;
        result.outputBytes = 250;
        result.outcome = MediaCompressionOutcome::compressed;
        return result;
    };
    rig.record();
    rig.events.clear();
    rig.host->stopAndOpenEditor();
    // The stop, the move and the re-encode all end within this turn, because the rig runs
    // background work inline.
    rig.settle();
    const QString output = rig.saveFolder.filePath(QStringLiteral("Clip 2.mov"));
    EXPECT_EQ(rig.savingsAsked, QList<double>{0.3});
    // Looked for in the recorded history, since the state has gone on to completed by now.
    EXPECT_TRUE(seen.contains(RecordingState::compressing(0.427)));
    EXPECT_EQ(rig.events, (QStringList{QStringLiteral("bar hidden"), QStringLiteral("open ") + output}))
        << "the bar stays up while the movie is re-encoded";
    EXPECT_EQ(rig.state(), RecordingState::completed(output));
    // The saved movie was the input of the re-encode. It is removed here because keepOriginals is
    // off and a smaller file has taken its place.
    EXPECT_FALSE(QFile::exists(rig.savedName())) << "the original goes when it is not kept";
    ASSERT_EQ(rig.cards.titles(), QStringList{QStringLiteral("Recording compressed")});
    // The tap is run as the user would do it, and must reveal the re-encoded file and not the one
    // just removed.
    rig.cards.cards[0].onTap();
    EXPECT_EQ(rig.events.last(), QStringLiteral("reveal ") + output);
    // Sent with a higher fraction, so it would be seen if it put the state back to compressing.
    lateReport({VideoCompressionStage::encoding, 0.9});
    rig.settle();
    EXPECT_EQ(rig.state(), RecordingState::completed(output)) << "a late report changes nothing";

    HostRig failing;
    failing.preferences.compressRecordingsAutomatically = true;
    failing.compress = [](const QString&, VideoCompressionPreset, double,
                          const VideoCompressionProgressCallback&) -> MediaCompressionResult {
        // The failure is thrown out of the compress call, and the host has to catch it and carry
        // on with the saved movie.
        throw MediaCompressionFailure(MediaCompressionFailure::Kind::encodeFailed, QStringLiteral("no encoder"));
    };
    failing.record();
    failing.host->stopAndOpenEditor();
    failing.settle();
    EXPECT_EQ(failing.state(), RecordingState::completed(failing.savedName())) << "the recorded movie is used";
    // The movie is saved and usable, so a failed re-encode puts up no card.
    EXPECT_TRUE(failing.cards.cards.isEmpty());
}

// The controls bar.

TEST(RecordingControls, StatusTextsAndMicrophoneHelp)
{
    // The status is worked out from the state and from whether the consent dialogue is open. A
    // pause shows the same time as recording, 0.427 is cut to 42%, a failure shows its own
    // message, and idle reads as zero unless the dialogue is up.
    const struct {
        RecordingState state;
        bool consent;
        const char* text;
    } rows[] = {
        {RecordingState::countdown(3), false, "Starting in 3…"},
        {RecordingState::recording(75.4), false, "01:15.4"},
        {RecordingState::paused(75.4), false, "01:15.4"},
        {RecordingState::compressing(0.427), false, "Compressing… 42%"},
        {RecordingState::processing(), false, "Processing…"},
        {RecordingState::failed(QStringLiteral("Failed to start screen capture: no display")), false,
         "Failed to start screen capture: no display"},
        {RecordingState::idle(), true, "Waiting for the screen-sharing dialog…"},
        {RecordingState::idle(), false, "00:00.0"},
        {RecordingState::completed(QStringLiteral("/x.mov")), false, "00:00.0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScreenRecordingOverlayView::statusText(row.state, row.consent), QString::fromUtf8(row.text)) << row.text;

    // One known device. No choice and a choice that is not in the list both read as the system
    // default, so the bar does not name a microphone that is gone.
    const QList<MicrophoneOption> mics{{QStringLiteral("usb"), QStringLiteral("USB Mic"), false}};
    EXPECT_EQ(ScreenRecordingOverlayView::microphoneHelpText(std::nullopt, mics), QStringLiteral("Microphone: System Default"));
    EXPECT_EQ(ScreenRecordingOverlayView::microphoneHelpText(QStringLiteral("usb"), mics), QStringLiteral("Microphone: USB Mic"));
    EXPECT_EQ(ScreenRecordingOverlayView::microphoneHelpText(QStringLiteral("gone"), mics),
              QStringLiteral("Microphone: System Default"));
}

// The engine knows displays by id, the bar knows screens by output name. The test covers the
// choice of the screen, the way from the id to it and the position on it.
TEST(RecordingControls, PlacedOnTheDisplayTheRecorderNames)
{
    // The rectangles are the space free for windows: the first begins 30 below the screen's top
    // and is 870 high instead of 900. The last field marks the primary screen.
    const QList<OverlayScreen> screens{{QStringLiteral("eDP-1"), QRect(0, 30, 1440, 870), true},
                                       {QStringLiteral("HDMI-1"), QRect(1440, 0, 1920, 1050), false}};
    using Controller = ScreenRecordingOverlayWindowController;
    EXPECT_EQ(Controller::screenFor(QStringLiteral("HDMI-1"), screens)->name, QStringLiteral("HDMI-1"));
    EXPECT_EQ(Controller::screenFor(std::nullopt, screens)->name, QStringLiteral("eDP-1"));
    EXPECT_EQ(Controller::screenFor(QStringLiteral("DP-9"), screens)->name, QStringLiteral("eDP-1")) << "unknown: the primary";
    // With no screens there is nothing to fall back to, so the result is empty even for a name
    // that was given.
    EXPECT_FALSE(Controller::screenFor(QStringLiteral("HDMI-1"), {}));

    // The display the recorder names is found by its output, whatever the display is called.
    HostRig rig;
    rig.recorder.screens = {{"eDP-1", "", {1440, 900}, 1.0, true, {0, 30}}, {"HDMI-1", "DELL U2720Q", {1920, 1080}, 1.0, false, {1440, 0}}};
    rig.recorder.capture.content.displays = {{11, "eDP-1", QRect(0, 30, 1440, 900)}, {12, "HDMI-1", QRect(1440, 0, 1920, 1080)}};
    // Confirms the premise: the list calls this display by its monitor name, so a search for that
    // name among the bar's screens would find nothing and end on the primary one.
    ASSERT_EQ(rig.engine().fetchAvailableDisplays()[1].name, QStringLiteral("DELL U2720Q"));
    Controller bar(rig.engine(), [] {}, [&screens] { return screens; });
    // Display 12 leads to output HDMI-1, whose free space begins at x = 1440. The fallback to the
    // primary screen would give a smaller x.
    bar.show(12);
    ASSERT_TRUE(bar.window() && bar.window()->isVisible());
    EXPECT_EQ(bar.window()->x(), 1440 + (1920 - bar.window()->width()) / 2) << "on HDMI-1";
    // Centred across and 12 below the top of the free space: (1920 - 480) / 2 = 720 beyond the
    // left edge of 1440.
    EXPECT_EQ(Controller::placement(QRect(1440, 0, 1920, 1050), QSize(480, 58)), QPoint(1440 + 720, 12));
    // The same rule on the first screen: (1440 - 480) / 2 = 480, and 30 + 12 = 42, clear of the
    // strip at the top.
    EXPECT_EQ(Controller::placement(QRect(0, 30, 1440, 870), QSize(480, 58)), QPoint(480, 42));
}

// Takes one bar through countdown, recording, pause, compression and a failed start, and checks
// that it follows the engine. Its stop and close buttons call the callback it was given and leave
// the engine to the owner.
TEST(RecordingControls, FollowTheRecorderAndStop)
{
    HostRig rig;
    // Counts the calls of the stop callback. It does nothing to the engine, so the test moves the
    // states on by itself.
    int stops = 0;
    ScreenRecordingOverlayWindowController bar(rig.engine(), [&] { ++stops; }, [] {
        return QList<OverlayScreen>{{QStringLiteral("fake"), QRect(0, 0, 1280, 800), true}};
    });
    bar.show(std::nullopt);
    ASSERT_TRUE(bar.window()->isVisible());
    EXPECT_EQ(bar.window()->x(), (1280 - bar.window()->width()) / 2);
    EXPECT_EQ(bar.window()->y(), 12);
    QList<QImage> frames;
    // Gives the bar a microphone, so that the level reported further down counts and appears in
    // the pictures.
    rig.recorder.audio.plug(AudioDirection::input, test::audioDevice(3, QStringLiteral("alsa_input.usb"), QStringLiteral("USB Mic")));
    rig.settle();
    // A screen of 1440 × 900 points at a pixel each: "High" records it whole, and the bar says so.
    rig.recorder.capture.content.displays = {{1, QStringLiteral("fake"), QRect(0, 0, 1440, 900)}};
    rig.recorder.capture.scales[1] = 1.0;
    // Found by its object name, so that name must stay the same in the view; the same goes for the
    // buttons below.
    auto* picture = bar.view()->findChild<QLabel*>(QStringLiteral("recorderQuality"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(), QStringLiteral("60 FPS")) << "nothing recorded yet";
    rig.engine().startRecording({});
    // The size appears with the call to start, before the countdown has begun.
    EXPECT_EQ(picture->text(), QStringLiteral("1440×900 (60 FPS)"));
    rig.recorder.clock.advance(0.5);
    EXPECT_EQ(bar.view()->shownStatus(), QStringLiteral("Starting in 3…"));
    frames.append(bar.window()->grab().toImage());
    // The first 2.5 s finish the countdown begun with 0.5 s. The 75.45 s after it put the last
    // tick near 75.4, which reads 01:15 with a tenth.
    rig.recorder.clock.advance(2.5 + 75.45);
    ASSERT_TRUE(rig.state().is<RecordingState::Recording>());
    // Compared with the engine's own duration, so that the tenth may fall on either side of a
    // tick; the line after next checks the minutes and seconds on their own.
    EXPECT_EQ(bar.view()->shownStatus(),
              ScreenRecorderEngine::formattedDuration(rig.state().as<RecordingState::Recording>()->duration));
    EXPECT_TRUE(bar.view()->shownStatus().startsWith(QStringLiteral("01:15."))) << bar.view()->shownStatus().toStdString();
    rig.recorder.log.callbacks.onMicAudioLevel(0.5f);
    rig.settle();
    frames.append(bar.window()->grab().toImage());
    auto* pause = bar.view()->findChild<QToolButton*>(QStringLiteral("recorderPause"));
    pause->click();
    EXPECT_TRUE(rig.state().is<RecordingState::Paused>());
    // One button does both jobs, so its help text has to change with the state.
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Resume Recording"));
    frames.append(bar.window()->grab().toImage());
    bar.view()->findChild<QToolButton*>(QStringLiteral("recorderStop"))->click();
    rig.settle();
    EXPECT_EQ(stops, 1);
    // The engine is still paused, as the callback only counted the click. Compression is begun
    // here directly to bring up its text.
    rig.engine().beginCompressing();
    rig.engine().updateCompressionProgress(0.427);
    EXPECT_EQ(bar.view()->shownStatus(), QStringLiteral("Compressing… 42%"));
    frames.append(bar.window()->grab().toImage());
    rig.engine().reset();
    // Withdrawn after the reset, so the next start fails at the permission and the bar shows its
    // failed form.
    rig.recorder.permission = false;
    rig.engine().startRecording({});
    rig.recorder.clock.advance(0.5);
    auto* close = bar.view()->findChild<QPushButton*>(QStringLiteral("recorderClose"));
    // Found and visible before it is clicked; a hidden button would not be what the user sees.
    ASSERT_TRUE(close->isVisible()) << "a failed start offers Close";
    EXPECT_FALSE(pause->isVisible());
    frames.append(bar.window()->grab().toImage());
    close->click();
    rig.settle();
    // Close goes through the same callback as Stop, so the owner has one place to end a recording
    // or clear away a failure.
    EXPECT_EQ(stops, 2);
    bar.hide();
    // Hiding keeps the window object, and it can still be asked whether it is visible.
    EXPECT_FALSE(bar.window()->isVisible());
    saveSheet(frames, QStringLiteral("recorder-bar-states"));
}

// The area picker.

TEST(RecordingAreaPicker, RulesOfTheSelection)
{
    using View = ScreenRecordingAreaSelectionView;
    // The rectangle is the same whichever corner the drag starts from, with width and height
    // positive.
    EXPECT_EQ(View::spanned({100, 100}, {400, 300}), QRectF(100, 100, 300, 200));
    EXPECT_EQ(View::spanned({400, 300}, {100, 100}), QRectF(100, 100, 300, 200));
    // The sizes come in three steps. 15 wide shows the cut-out alone, 25 also gets the frame and
    // buttons but is dropped on release, and 35 is kept.
    EXPECT_FALSE(View::isKept(QRectF(0, 0, 25, 200)));
    EXPECT_TRUE(View::showsChrome(QRectF(0, 0, 25, 200)));
    EXPECT_FALSE(View::showsChrome(QRectF(0, 0, 15, 200)));
    EXPECT_TRUE(View::showsHole(QRectF(0, 0, 15, 200)));
    EXPECT_TRUE(View::isKept(QRectF(0, 0, 35, 35)));
    // The bar: below when 50 points are free there, else above, else over the middle.
    EXPECT_EQ(View::barCentre(QRectF(100, 100, 35, 35), 800).y(), 135 + 28);
    // The bottom edge is at 775 of 800 and leaves 25, less than the 50 needed, so the bar goes
    // above, centred 28 over the top edge.
    EXPECT_EQ(View::barCentre(QRectF(100, 740, 35, 35), 800).y(), 740 - 28);
    // With 20 free on either side the bar fits neither below nor above, so it lies on the middle:
    // 20 + 760 / 2 = 400.
    EXPECT_EQ(View::barCentre(QRectF(100, 20, 35, 760), 800).y(), 20 + 380);
    // So close to the upper edge there is no room over the selection, and the label's centre lies
    // within it.
    EXPECT_EQ(View::labelCentre(QRectF(100, 10, 50, 50)).y(), 20);
    // Fractions are cut and not rounded: 300.7 is shown as 300.
    EXPECT_EQ(View::sizeText(QRectF(0, 0, 300.7, 200.2)), QStringLiteral("300 × 200"));
}

// Drives the view with mouse and key events as a user would: a drag that is too small, a good one,
// both sound switches, Start and Escape.
TEST(RecordingAreaPicker, ADragThenStartGivesTheAreaAndEscapeCancels)
{
    HostRig rig;
    // A plain picture takes the place of the screen's content, so the view needs no capture and
    // looks the same in each run.
    QImage backdrop(1280, 800, QImage::Format_RGB32);
    backdrop.fill(QColor(70, 110, 160));
    ScreenRecordingAreaSelectionView view(rig.engine(), backdrop);
    view.resize(1280, 800);
    view.show();
    std::optional<QRectF> confirmed;
    int cancelled = 0;
    QObject::connect(&view, &ScreenRecordingAreaSelectionView::confirmed, [&](QRectF r) { confirmed = r; });
    QObject::connect(&view, &ScreenRecordingAreaSelectionView::cancelled, [&] { ++cancelled; });
    QList<QImage> frames{view.grab().toImage()};

    // Presses, moves in four equal steps and releases if asked to. From (400, 300) to (100, 100)
    // the first step ends at (325, 250).
    const auto drag = [&](QPoint from, QPoint to, bool release = true) {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // Built by hand so that it says the left button is held. In Qt a move names no button
            // of its own and lists the held ones separately, which is how a drag is told from a
            // plain move.
            QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * step / 4), view.mapToGlobal(QPointF(from + (to - from) * step / 4)),
                             Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&view, &move);
        }
        if (release)
            QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    };
    // 25 × 200: framed while dragging, cleared on release.
    drag({100, 100}, {125, 300}, false);
    // The start button has an area while the mouse is still down, since 25 points are enough for
    // the frame.
    EXPECT_FALSE(view.startButtonRect().isEmpty());
    frames.append(view.grab().toImage());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, {125, 300});
    // The selection is empty again, because 25 is under the size that is kept.
    EXPECT_FALSE(view.selectionRect());

    // Drawn from the lower right to the upper left, so the view has to order the corners itself.
    drag({400, 300}, {100, 100});
    ASSERT_EQ(view.selectionRect(), QRectF(100, 100, 300, 200));
    frames.append(view.grab().toImage());
    // Without a microphone its switch shows off and says why; a click changes nothing.
    EXPECT_EQ(view.toolTipAt(view.microphoneButtonRect().center()),
              QStringLiteral("The microphone cannot be recorded: no microphone is connected."));
    EXPECT_EQ(view.toolTipAt(view.systemAudioButtonRect().center()), QStringLiteral("System Audio (Speaker / Meeting)"));
    // The switch is shown off because no device is connected. A click must not turn around the
    // user's own choice, which is still on.
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.microphoneButtonRect().center().toPoint());
    EXPECT_TRUE(rig.engine().captureMicrophone());
    frames.append(view.grab().toImage());
    // The switches set the recorder's own values.
    rig.recorder.audio.plug(AudioDirection::input, test::audioDevice(3, QStringLiteral("alsa_input.usb"), QStringLiteral("USB Mic")));
    rig.settle();
    EXPECT_EQ(view.toolTipAt(view.microphoneButtonRect().center()), QStringLiteral("Microphone Audio"));
    // Read before the click so that the check is a change from whatever it was, not a fixed value.
    const bool mic = rig.engine().captureMicrophone();
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.microphoneButtonRect().center().toPoint());
    EXPECT_EQ(rig.engine().captureMicrophone(), !mic);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.startButtonRect().center().toPoint());
    // The rectangle is handed over in the view's coordinates, the same as drawn.
    EXPECT_EQ(confirmed, QRectF(100, 100, 300, 200));

    QTest::keyClick(&view, Qt::Key_Escape);
    // The view is still there after the confirmation, as closing it is left to the owner. Escape
    // therefore still reports a cancel.
    EXPECT_EQ(cancelled, 1);
    saveSheet(frames, QStringLiteral("recorder-area-picker"));
}

// Runs the picker's window on the real primary screen of the test session and changes what the
// capture layer lists: the screen's output, another output on the same pixels, then neither.
TEST(RecordingAreaPicker, OnTheRecordersDisplayOfItsScreenOrSaysWhyNot)
{
    HostRig rig;
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    RecorderScreen shown = qtRecorderScreen(*screen);
    // A monitor name different from the output name, so that a match by the name in the list could
    // not succeed by chance.
    shown.localizedName = QStringLiteral("DELL U2720Q");
    const QRect pixels = RecorderDisplays::pixelFrame(shown);
    rig.recorder.screens = {shown};
    // QRect::right() is the last column inside the rectangle, so one more is the first outside.
    // The other display lies beside the screen and shares no pixel with it.
    const ShareableDisplay elsewhere{76, QStringLiteral("HDMI-9"), QRect(pixels.right() + 1, 0, 800, 600)};
    // The recorder lists the screen under its monitor's name, never its output's.
    rig.recorder.capture.content.displays = {elsewhere, {77, shown.name, pixels}};
    // Checks the premise of the test: the name in the list is not the output's name.
    ASSERT_NE(rig.engine().fetchAvailableDisplays()[1].name, shown.name);

    ScreenRecordingAreaSelectionWindowController picker(rig.engine());
    std::optional<quint32> confirmedOn;
    std::optional<QString> unavailable;
    // Opens the picker, draws an area and presses Start, leaving one of the two results filled.
    // Both are cleared first, so an answer from an earlier round cannot be taken for a new one.
    const auto pickAnArea = [&] {
        confirmedOn.reset();
        unavailable.reset();
        picker.show([&](QRectF, quint32 id) { confirmedOn = id; }, [&](const QString& why) { unavailable = why; });
        ScreenRecordingAreaSelectionView* view = picker.view();
        // No view means that the picker refused to open. The reason has been given by then, and
        // there is nothing to draw on.
        if (!view)
            return;
        QTest::mousePress(view, Qt::LeftButton, {}, {100, 100});
        for (const QPoint at : {QPoint(200, 150), QPoint(300, 250), QPoint(400, 300)}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, {400, 300});
        QTest::mouseClick(view, Qt::LeftButton, {}, view->startButtonRect().center().toPoint());
        // The confirmation may come a little after the click, so events are processed until it
        // does, for five seconds at most.
        QTest::qWaitFor([&] { return confirmedOn.has_value(); }, 5000);
    };
    pickAnArea();
    EXPECT_EQ(confirmedOn, 77u) << "by the screen's output";
    EXPECT_FALSE(unavailable);

    // An output of another name on the same pixels is the same display.
    rig.recorder.capture.content.displays = {elsewhere, {88, QStringLiteral("DisplayPort-7"), pixels}};
    pickAnArea();
    EXPECT_EQ(confirmedOn, 88u) << "by the screen's pixels";

    // No display is the screen: no picker, and the reason names the screen and the displays.
    rig.recorder.capture.content.displays = {elsewhere};
    pickAnArea();
    EXPECT_FALSE(confirmedOn);
    // The earlier rounds did open a window, so this also shows that none is left over.
    EXPECT_FALSE(picker.window()) << "no picker for an area that cannot be recorded";
    ASSERT_TRUE(unavailable);
    EXPECT_TRUE(unavailable->contains(QStringLiteral("HDMI-9 (800 × 600"))) << unavailable->toStdString();
    // Built from the real screen's size in pixels, since the test cannot know which screen it runs
    // on.
    EXPECT_TRUE(unavailable->contains(QStringLiteral("%1 × %2 at").arg(pixels.width()).arg(pixels.height())))
        << unavailable->toStdString();
    // As the user reads it.
    const std::unique_ptr<ConfirmationSheet> alert =
        ScreenRecorderHostController::makeAlert(QStringLiteral("Cannot Record This Screen"), *unavailable);
    alert->show();
    // The alert must hold the whole reason, with nothing cut off.
    EXPECT_EQ(alert->detail(), *unavailable);
    test::saveScreenshot(alert.get(), QStringLiteral("recorder-no-display-alert"));
}

// The editor.

TEST(RecordingEditor, TimesAndTrimBounds)
{
    // The editor writes times as the recorder does: tenths are cut, so 75.34 gives 01:15.3, and
    // 3725 s are 62 minutes and 5 seconds with no hours.
    EXPECT_EQ(ScreenRecordingEditorView::formatTime(75.34), QStringLiteral("01:15.3"));
    EXPECT_EQ(ScreenRecordingEditorView::formatTime(3725), QStringLiteral("62:05.0"));
    EXPECT_EQ(ScreenRecordingEditorView::formatTime(0), QStringLiteral("00:00.0"));
    // The handles keep 0.2 s between them: with the range at 1 to 4 of 10 s, the start may go up
    // to 4 - 0.2 = 3.8 and the end down to 1 + 0.2 = 1.2.
    const auto b = ScreenRecordingEditorView::trimBounds(1.0, 4.0, 10.0);
    EXPECT_DOUBLE_EQ(b.startMax, 3.8);
    EXPECT_DOUBLE_EQ(b.endMin, 1.2);
    EXPECT_DOUBLE_EQ(b.endMax, 10.0);
    // The one exception: with the end at 0.2 s the start may reach 0.1 s.
    EXPECT_DOUBLE_EQ(ScreenRecordingEditorView::trimBounds(0, 0.2, 5).startMax, 0.1);
}

// Everything the editor needs, with answers and failures a test can set. It has to outlive the
// views it opens, because their callbacks hold its address.
struct EditorRig {
    test::FakeClipboardSource clipboard;
    // Left null unless a test looks at the preview; the other tests run the editor without a
    // player.
    test::FakeMoviePreviewPlayerFactory* players = nullptr;
    QStringList events;
    RecordingLoad answer;
    bool confirm = true;
    std::optional<QString> trashFailure;
    std::optional<QString> exportFailure;
    std::optional<QString> destination;
    // Points to a flag owned by the test, so the export can be held at 42% while the window is
    // looked at. It is atomic because the export and the test run on different threads.
    std::atomic_bool* hold = nullptr; // the export waits while it is set
    int closed = 0;

    ScreenRecordingEditorView::Dependencies deps()
    {
        ScreenRecordingEditorView::Dependencies d;
        // Reads the answer when the editor loads, so it has to be set before open() is called.
        d.load = [this](const QString&) { return answer; };
        d.clipboard = &clipboard;
        d.players = players;
        d.reveal = [this](const QString& file) { events.append(QStringLiteral("reveal ") + file); };
        // Throws before it notes the event, so a "trash" entry means that the file was taken.
        d.trash = [this](const QString& file) {
            if (trashFailure)
                throw Error(*trashFailure);
            events.append(QStringLiteral("trash ") + file);
        };
        d.confirmDelete = [this](QWidget*, const QString& name) {
            events.append(QStringLiteral("ask ") + name);
            return confirm;
        };
        d.exportMP4 = writer(QStringLiteral("export"));
        d.exportGIF = writer(QStringLiteral("gif"));
        // Keeps the first 18 characters, "Quorvel_Recording_", and the last four, the suffix. The
        // time between them changes from run to run and is left out. No destination stands for a
        // dialogue that was cancelled.
        d.chooseDestination = [this](QWidget*, const QString& suggested) -> std::optional<QString> {
            events.append(QStringLiteral("suggested ") + suggested.left(18) + suggested.right(4));
            return destination;
        };
        // The editor would otherwise stay open for a moment after an export; with 0 the tests need
        // not wait for it.
        d.closeAfterExportMs = 0;
        return d;
    }
    // Makes a fake export for either format. It notes the range, writes a file, reports 42%, waits
    // while held and then fails or succeeds.
    ScreenRecordingEditorView::Dependencies::Export writer(const QString& what)
    {
        return [this, what](const QString&, const QString& output, double start, double end,
                            const std::function<void(double)>& progress, const std::function<bool()>&) {
            events.append(QStringLiteral("%1 %2-%3").arg(what).arg(start).arg(end));
            // Written before the failure is thrown, so a failed export really has a partial file
            // that must be cleared away.
            QFile partial(output);
            partial.open(QIODevice::WriteOnly);
            partial.write("new movie");
            partial.close();
            progress(0.42);
            // Gives up its turn in a loop until the test clears the flag. This works because the
            // export is not on the test's thread, which would otherwise never get to clear it.
            while (hold && hold->load())
                QThread::yieldCurrentThread();
            if (exportFailure)
                throw Error(*exportFailure);
            return true;
        };
    }
    // Returns once loading has ended, well or badly: isLoaded also becomes true for a recording
    // that cannot be read. The minute is an upper limit and not a fixed wait.
    std::unique_ptr<ScreenRecordingEditorView> open(const QString& file = QStringLiteral("/saved/Rec.mov"))
    {
        auto view = std::make_unique<ScreenRecordingEditorView>(deps(), file, [this] { ++closed; });
        view->resize(720, 520);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->isLoaded(); }, 60000));
        return view;
    }
};

// A closed editor window, once it and its view are gone, hands back what
// they freed; a new recording replacing the one shown does not.
TEST(RecordingEditor, AClosedWindowIsToldGoneOnceAfterItsViewWent)
{
    EditorRig rig;
    MovieProbe probe;
    probe.videoTrackCount = 1;
    probe.durationSeconds = 2;
    rig.answer = {probe, true, {}};
    int gone = 0;
    bool viewWasGone = false;
    // The callback uses the controller it is being given to. That is possible because it runs long
    // after the construction, when the window closes.
    ScreenRecordingEditorWindowController editor(rig.deps(), [&] {
        ++gone;
        viewWasGone = !editor.view();
    });
    // Two rounds, so that the controller is also used again after its window has gone.
    for (int round = 1; round <= 2; ++round) {
        editor.show(QStringLiteral("/saved/Rec.mov"));
        // Replaces the recording in a window that is already open, which must not count as a
        // closing.
        editor.show(QStringLiteral("/saved/Rec 2.mov"));
        ASSERT_NE(editor.window(), nullptr);
        // Gives a wrong notification time to arrive; without it the count could be right just
        // because it was read too early.
        QTest::qWait(50);
        EXPECT_EQ(gone, round - 1);
        editor.window()->close();
        // The notice comes after close() has returned, when the view has been destroyed, so it has
        // to be waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone == round; }, 60000)) << "round " << round;
        EXPECT_TRUE(viewWasGone);
        EXPECT_EQ(editor.window(), nullptr);
    }
}

// A good recording fills in the duration, the range and the text. The three bad ones, unreadable,
// without video and without length, each give a message, a duration of 0 and file buttons that
// still work.
TEST(RecordingEditor, LoadsTheRecordingOrSaysWhyNot)
{
    EditorRig rig;
    MovieProbe probe;
    probe.videoTrackCount = 1;
    probe.durationSeconds = 5.37;
    probe.naturalSize = QSizeF(1280, 800);
    rig.answer = {probe, true, {}};
    auto view = rig.open();
    EXPECT_DOUBLE_EQ(view->totalDuration(), 5.37);
    EXPECT_DOUBLE_EQ(view->trimEnd(), 5.37);
    EXPECT_TRUE(view->previewText().contains(QStringLiteral("1280 × 800 · 00:05.3"))) << view->previewText().toStdString();
    // 5.3 is too near the end at 5.37, so the start is held at 5.37 - 0.2 = 5.17.
    view->setTrimStart(5.3);
    EXPECT_DOUBLE_EQ(view->trimStart(), 5.17) << "0.2 s stay between the handles";
    // Asks for 0, but the start stands at 5.17, so the end cannot go below 5.17 + 0.2 = 5.37,
    // where it already is.
    view->setTrimEnd(0);
    EXPECT_DOUBLE_EQ(view->trimEnd(), 5.37);
    view->show();
    QList<QImage> frames{view->grab().toImage()};

    // The last two rows can be opened but are of no use: one has no video track, the other has one
    // and a duration of 0. They share one message.
    const struct {
        RecordingLoad load;
        const char* text;
    } failures[] = {
        {{std::nullopt, false, QStringLiteral("no such file")}, "Could not load video: no such file"},
        {{MovieProbe{0, 1, 4.0}, true, {}}, "Recording file is too short or contains no video frames."},
        {{MovieProbe{1, 0, 0}, true, {}}, "Recording file is too short or contains no video frames."},
    };
    for (const auto& row : failures) {
        // A rig of its own for each row, since the answer is read while the editor opens.
        EditorRig failing;
        failing.answer = row.load;
        auto broken = failing.open();
        EXPECT_EQ(broken->previewText(), QString::fromUtf8(row.text));
        EXPECT_DOUBLE_EQ(broken->totalDuration(), 0);
        // The file's own actions still work.
        EXPECT_TRUE(broken->findChild<QPushButton*>(QStringLiteral("editorCopy"))->isEnabled());
        EXPECT_TRUE(broken->findChild<QPushButton*>(QStringLiteral("editorReveal"))->isEnabled());
        EXPECT_TRUE(broken->findChild<QPushButton*>(QStringLiteral("editorDelete"))->isEnabled());
        broken->show();
        frames.append(broken->grab().toImage());
    }
    saveSheet(frames, QStringLiteral("recorder-editor-states"));
}

// Delete has three outcomes here: a No changes nothing, a Trash that fails leaves the editor open
// with the reason, and a success closes it.
TEST(RecordingEditor, CopyRevealAndDeleteAfterAsking)
{
    EditorRig rig;
    rig.answer = {MovieProbe{1, 1, 2.0}, true, {}};
    auto view = rig.open();
    view->copyToClipboard();
    // An ASSERT, since the first entry is read in the next lines.
    ASSERT_EQ(rig.clipboard.writes.size(), 1);
    EXPECT_EQ(rig.clipboard.writes[0].urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/saved/Rec.mov"))});
    // The clipboard entry is marked as a copy of files, so the recording itself stays where it is.
    EXPECT_TRUE(rig.clipboard.writes[0].copiesFiles);
    EXPECT_EQ(view->feedback(), QStringLiteral("Copied to Clipboard! 📋"));
    view->revealRecording();

    rig.confirm = false;
    view->deleteAfterAsking();
    EXPECT_EQ(rig.events, (QStringList{QStringLiteral("reveal /saved/Rec.mov"), QStringLiteral("ask Rec.mov")}));
    EXPECT_EQ(rig.closed, 0) << "a No keeps the file and the editor";

    rig.confirm = true;
    rig.trashFailure = QStringLiteral("the Trash is full");
    view->deleteAfterAsking();
    // The move to the Trash ends after the call has returned. The text still says "Copied" until
    // then, so its change shows that the failure has arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->feedback().startsWith(QStringLiteral("Copied")); }, 60000));
    EXPECT_TRUE(view->feedback().contains(QStringLiteral("the Trash is full"))) << view->feedback().toStdString();
    EXPECT_EQ(rig.closed, 0);

    // The same view is used again: a failed delete must leave it able to try once more.
    rig.trashFailure.reset();
    view->deleteAfterAsking();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.closed == 1; }, 60000));
    EXPECT_EQ(rig.events.last(), QStringLiteral("trash /saved/Rec.mov"));
}

// Saves the range from 2 to 6 over a file that already exists, first with an export that fails and
// then with one that works. The user's file may change only in the second case.
TEST(RecordingEditor, SavesTheRangeAsMP4ReplacingOnlyOnSuccess)
{
    QTemporaryDir folder;
    const QString destination = folder.filePath(QStringLiteral("Clip.mp4"));
    QFile existing(destination);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's file");
    existing.close();
    // Opens the file afresh at each call, so it sees a replacement made under the same name.
    const auto contents = [&] {
        QFile f(destination);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };

    EditorRig rig;
    rig.answer = {MovieProbe{1, 1, 10.0}, true, {}};
    rig.destination = destination;
    rig.exportFailure = QStringLiteral("the disk is full");
    auto view = rig.open(folder.filePath(QStringLiteral("Rec.mov")));
    view->setTrimStart(2);
    view->setTrimEnd(6);
    view->saveVideo();
    // True as soon as saveVideo returns; the export itself runs on and ends later.
    EXPECT_TRUE(view->isExporting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isExporting(); }, 60000));
    EXPECT_EQ(view->feedback(), QStringLiteral("Could not export the trimmed range: the disk is full"));
    // The fake export had already written "new movie" to the path it was given. The old content is
    // still here, so that path cannot have been the destination itself.
    EXPECT_EQ(contents(), QByteArray("the user's file")) << "a failed export keeps the user's file";
    // Hidden files are listed too, since a partial file may have a name that begins with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Clip.mp4")})
        << "no partial file is left";

    rig.exportFailure.reset();
    // Holds the second export at 42%. It has to be cleared before the test ends, as the export
    // loops for as long as it is set.
    std::atomic_bool hold{true};
    rig.hold = &hold;
    view->show();
    view->saveVideo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->exportText() == QStringLiteral("Exporting Recording… 42%"); }, 60000))
        << view->exportText().toStdString();
    test::saveScreenshot(view.get(), QStringLiteral("recorder-export-progress"));
    hold = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.closed == 1; }, 60000)) << "the editor closes after a save";
    // The finished export has taken the place of the user's file, and the next line shows that
    // nothing else is left beside it.
    EXPECT_EQ(contents(), QByteArray("new movie"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Clip.mp4")});
    EXPECT_TRUE(rig.events.contains(QStringLiteral("export 2-6")));
    // The name offered to the user ends in .mp4 although the recording is a .mov file.
    EXPECT_TRUE(rig.events.contains(QStringLiteral("suggested Quorvel_Recording_.mp4")));
    EXPECT_EQ(rig.events.last(), QStringLiteral("reveal ") + destination);
    // Date and time use two digits throughout, so 5 minutes and 9 seconds are written 05 and 09
    // and the names sort by time.
    EXPECT_EQ(ScreenRecordingEditorView::exportName(QDateTime(QDate(2026, 12, 19), QTime(13, 45, 12))),
              QStringLiteral("Quorvel_Recording_2026-12-19_13.45.12.mp4"));
    EXPECT_EQ(ScreenRecordingEditorView::exportName(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)), QStringLiteral("gif")),
              QStringLiteral("Quorvel_Recording_2026-03-07_14.05.09.gif"));

    // Nothing to save from a recording that did not load.
    EditorRig broken;
    broken.answer = {std::nullopt, false, QStringLiteral("no such file")};
    auto failed = broken.open();
    // Without a duration there is no range to write, so both exports are off, while the buttons
    // for the file itself stay on.
    EXPECT_FALSE(failed->findChild<QPushButton*>(QStringLiteral("editorSave"))->isEnabled());
    EXPECT_FALSE(failed->findChild<QPushButton*>(QStringLiteral("editorGIF"))->isEnabled());
}

// An MP4 of the whole recording is a plain copy, with no encoding and no loss. A GIF has to be
// made in any case, and it uses the range.
TEST(RecordingEditor, TheWholeRecordingIsCopiedAsItIsAndTheRangeBecomesAGif)
{
    QTemporaryDir folder;
    const QString recording = folder.filePath(QStringLiteral("Rec.mov"));
    // Real bytes are needed here because the copy reads the recording, while the fake exports
    // never look at it.
    test::writeFile(recording, "the recording's own bytes");
    const auto read = [](const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };

    EditorRig rig;
    rig.answer = {MovieProbe{1, 1, 10.0}, true, {}};
    rig.destination = folder.filePath(QStringLiteral("Whole.mp4"));
    auto view = rig.open(recording);
    // 0.04 s from the start is so little that the range still counts as the whole recording.
    view->setTrimStart(0.04);
    view->saveVideo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.closed == 1; }, 60000));
    // The recording's bytes and not "new movie", so the file did not come from the fake export.
    EXPECT_EQ(read(*rig.destination), QByteArray("the recording's own bytes"));
    EXPECT_FALSE(rig.events.contains(QStringLiteral("export 0.04-10"))) << "an untouched range is not re-encoded";

    rig.destination = folder.filePath(QStringLiteral("Range.gif"));
    // A second editor on the same rig, so closed goes on from 1 to 2.
    auto again = rig.open(recording);
    QPushButton* gif = again->findChild<QPushButton*>(QStringLiteral("editorGIF"));
    ASSERT_TRUE(gif->isEnabled());
    again->setTrimEnd(5.37);
    gif->click();
    // The button is off straight after the click, so a second click cannot start another export
    // beside the first.
    EXPECT_FALSE(gif->isEnabled()) << "one export at a time";
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.closed == 2; }, 60000));
    EXPECT_TRUE(rig.events.contains(QStringLiteral("suggested Quorvel_Recording_.gif")));
    // The range from 0 to the moved end handle reaches the GIF export unchanged.
    EXPECT_TRUE(rig.events.contains(QStringLiteral("gif 0-5.37"))) << rig.events.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(read(*rig.destination), QByteArray("new movie"));
    EXPECT_EQ(rig.events.last(), QStringLiteral("reveal ") + *rig.destination);
}

// A picture the fake player shows: the time it stands for, in a colour.
QImage previewPicture(const QColor& colour)
{
    // One plain colour, so that a single pixel is enough to tell which picture is shown.
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Follows the commands sent to the player and the reports that come back. The order of the steps
// matters: each take() empties the log, so the next comparison sees only what happened since.
TEST(RecordingEditor, ThePreviewPlaysTheRangeAndStopsAtItsEnd)
{
    // Declared before the rig and the view, so it is destroyed after the view that uses its
    // players.
    test::FakeMoviePreviewPlayerFactory players;
    EditorRig rig;
    rig.players = &players;
    rig.answer = {MovieProbe{1, 1, 10.0}, true, {}};
    auto view = rig.open();
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("open /saved/Rec.mov"), QStringLiteral("volume 1"),
                                          QStringLiteral("muted 0"), QStringLiteral("play")}))
        << "loading starts playback";
    auto* play = view->findChild<QPushButton*>(QStringLiteral("editorPlay"));
    EXPECT_TRUE(view->isPlaying());
    EXPECT_EQ(play->text(), QStringLiteral("Pause"));
    // The view has not been shown yet, so isVisible would be false for every child. isHidden tells
    // whether this one was hidden on purpose.
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("audioBadge"))->isHidden()) << "the movie has sound";

    QSignalSpy shown(view.get(), &ScreenRecordingEditorView::pictureShown);
    ASSERT_NE(players.current(), nullptr);
    players.current()->events.frame(previewPicture(Qt::darkCyan));
    EXPECT_EQ(shown.count(), 1);
    auto* surface = view->findChild<RecordingPreviewSurface*>();
    EXPECT_TRUE(surface->isVisibleTo(view.get()));
    EXPECT_EQ(surface->picture().pixelColor(5, 5), QColor(Qt::darkCyan));
    // The label follows the position the player reports and not a clock of the editor's own.
    players.current()->events.position(4.0);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("editorPosition"))->text(), QStringLiteral("00:04.0"));

    // A handle moved pauses on its picture; Play from there starts at the start handle.
    view->setTrimEnd(6);
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("pause"), QStringLiteral("seek 6")}));
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(play->text(), QStringLiteral("Play"));
    // The position is on the end handle, so there is nothing left to play and Play goes back to
    // the start handle at 0.
    view->togglePlayback();
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("seek 0"), QStringLiteral("play")}));
    // Past the end at 6, but sent before the jump back to 0 took effect. The editor has to wait
    // for a position inside the range before the end counts again.
    players.current()->events.position(6.02);
    EXPECT_TRUE(view->isPlaying()) << "a report from before the seek does not stop playback";
    // This report shows that the jump has happened. From here on 6.04 is a real arrival at the
    // end, and the editor stops and goes back to 6.
    players.current()->events.position(0.5);
    players.current()->events.position(6.04);
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("pause"), QStringLiteral("seek 6")}))
        << "playback stops on the end handle's picture";
    EXPECT_FALSE(view->isPlaying());

    // Paused inside the range, Play resumes where it stands.
    view->setTrimStart(2);
    // The preview was already paused, so moving the handle sends the jump alone and no second
    // pause.
    EXPECT_EQ(players.take(), QStringList{QStringLiteral("seek 2")});
    players.current()->events.position(3.5);
    view->togglePlayback();
    view->togglePlayback();
    // 3.5 lies between 2 and 6, so Play carries on without a jump.
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("play"), QStringLiteral("pause")}));

    // The space bar plays and pauses.
    view->show();
    view->activateWindow();
    // A key goes to the active window, so the test waits until this is the one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // Sent to the Copy button, which would normally take the space bar as a click.
    QTest::keyClick(view->findChild<QPushButton*>(QStringLiteral("editorCopy")), Qt::Key_Space);
    EXPECT_TRUE(view->isPlaying());
    EXPECT_EQ(players.take(), QStringList{QStringLiteral("play")});
    EXPECT_TRUE(rig.clipboard.writes.isEmpty()) << "the space bar is the preview's, not the focused button's";
    players.current()->events.ended();
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(play->text(), QStringLiteral("Play"));
    // The start handle is at 2 by now, so Play returns there and not to the beginning of the
    // movie.
    view->togglePlayback();
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("seek 2"), QStringLiteral("play")}))
        << "after the movie's end Play starts at the start handle";
    view->togglePlayback();
    // Empties the log, so the comparison of the volume commands starts from nothing.
    players.take();

    // Volume and mute reach the player; silence crosses the speaker out.
    auto* speaker = view->findChild<QToolButton*>(QStringLiteral("editorMute"));
    // The speaker's symbol is kept as a property, so it can be compared by name without looking at
    // pixels.
    const auto symbol = [&] { return speaker->property("symbol").toString(); };
    // Moves the slider itself. A volume of 0 crosses the speaker out although nothing was muted.
    view->findChild<QSlider*>(QStringLiteral("editorVolume"))->setValue(0);
    EXPECT_DOUBLE_EQ(view->audioVolume(), 0);
    EXPECT_EQ(symbol(), QStringLiteral("speaker.slash.fill"));
    view->setAudioVolume(0.4);
    EXPECT_EQ(symbol(), QStringLiteral("speaker.wave.2.fill"));
    speaker->click();
    EXPECT_TRUE(view->isMuted());
    EXPECT_EQ(symbol(), QStringLiteral("speaker.slash.fill"));
    // Muting sends its own command and leaves the volume at 0.4, so the level is still known when
    // the sound comes back.
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("volume 0"), QStringLiteral("volume 0.4"), QStringLiteral("muted 1")}));
    players.current()->events.frame(previewPicture(QColor(0x30, 0x60, 0x90)));
    test::saveScreenshot(view.get(), QStringLiteral("recorder-editor-preview"));

    // Closing the window stops the preview and lets the movie go.
    view->close();
    // The player is paused first and then let go; after that the editor holds no player.
    EXPECT_EQ(players.take(), (QStringList{QStringLiteral("pause"), QStringLiteral("gone")}));
    EXPECT_FALSE(view->hasPlayer());
}

// The preview can fail in three ways: the player reports an error after it was made, no player can
// be made, or the pictures cannot be decoded. Each gives a reason and hides Play, while copying,
// revealing, deleting and saving stay possible.
TEST(RecordingEditor, APreviewThatCannotPlaySaysWhyAndKeepsTheFileActions)
{
    // The first row needs a player that exists before it fails, so its error is sent later. The
    // second is refused while the editor opens, and the third is known from loading.
    const struct {
        const char* name;
        bool playable;
        std::optional<QString> refusal;
        std::optional<QString> failureLater;
        const char* text;
    } rows[] = {
        {"the player fails", true, std::nullopt, QStringLiteral("no decoder for H.264"), "Could not load video: no decoder for H.264"},
        {"no player can be made", true, QStringLiteral("quorvel-player.so is missing"), std::nullopt,
         "Could not load video: quorvel-player.so is missing"},
        {"no picture decodes", false, std::nullopt, std::nullopt,
         "Could not load video: its pictures cannot be decoded on this computer"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::FakeMoviePreviewPlayerFactory players;
        // Set before the editor opens, because the player is asked for while the recording loads.
        players.refusal = row.refusal;
        EditorRig rig;
        rig.players = &players;
        rig.answer = {MovieProbe{1, 0, 3.0}, row.playable, {}};
        auto view = rig.open();
        if (row.failureLater) {
            ASSERT_NE(players.current(), nullptr);
            players.current()->events.failed(*row.failureLater);
        }
        EXPECT_EQ(view->previewText(), QString::fromUtf8(row.text));
        EXPECT_FALSE(view->hasPlayer());
        EXPECT_TRUE(view->findChild<QPushButton*>(QStringLiteral("editorPlay"))->isHidden());
        // The probe has a video track and no sound track, so the badge stays hidden even though
        // this has nothing to do with the failure.
        EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("audioBadge"))->isHidden()) << "the movie has no sound";
        for (const char* name : {"editorCopy", "editorReveal", "editorDelete", "editorSave"})
            EXPECT_TRUE(view->findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
        // No check follows: these two calls have to cope with there being no player, where the
        // range and the playback would otherwise send it commands.
        view->togglePlayback();
        view->setTrimStart(1);
    }
}

} // namespace
} // namespace quorvel
