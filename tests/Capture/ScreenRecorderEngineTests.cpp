// The recorder engine in virtual time over a fake pipeline: the start
// sequence with its countdown, every state's answer to start, stop, cancel,
// pause and reset, the duration, meters, compression states and errors, and
// the display, window and microphone lists.
#include "RecorderRig.h"

#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Platform/DisplayNaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace quorvel {
namespace {

using test::FakePipeline;
using test::FakePipelineLog;
using test::ManualRecorderClock;
using test::Rig;

// A start is deferred: the state is still idle right after startRecording, and the countdown then
// runs 3, 2, 1 for one virtual second each. The pipeline is requested when the third second ends,
// so nothing is written for a start that is given up earlier.
TEST(ScreenRecorderEngine, StartsAfterThreeSecondsInAPrivateFolder)
{
    Rig rig;
    rig.preferred = RecordingCodec::hevc;
    // The preferred codec is HEVC, but this machine is told it cannot encode it, so the request
    // further down has to carry H.264 instead.
    rig.hevc = false;
    rig.engine->setSelectedQuality(RecordingQuality::ultra);
    QList<RecordingState> seen;
    // Connected before the start so that no change is missed. The list stores the state as it is
    // at each signal, which lets the later comparison catch a repeated or skipped step.
    QObject::connect(rig.engine.get(), &ScreenRecorderEngine::stateChanged,
                     [&] { seen.append(rig.engine->state()); });
    rig.engine->startRecording(RecordingTarget::display(5, QStringLiteral("eDP-1")));
    EXPECT_EQ(rig.engine->state(), RecordingState::idle());
    // At 2.5 s the counts 3 (0 to 1 s) and 2 (1 to 2 s) have passed and 1 is showing. The
    // remaining 0.5 s completes the three seconds exactly.
    rig.clock.advance(2.5);
    EXPECT_EQ(rig.engine->state(), RecordingState::countdown(1));
    EXPECT_TRUE(rig.log.requests.isEmpty());
    rig.clock.advance(0.5);
    EXPECT_EQ(seen, (QList<RecordingState>{RecordingState::countdown(3), RecordingState::countdown(2),
                                           RecordingState::countdown(1), RecordingState::recording(0)}));
    // An ASSERT, because the next line indexes the list and would read past the end if no request
    // had been made.
    ASSERT_EQ(rig.log.requests.size(), 1);
    const auto& r = rig.log.requests[0];
    EXPECT_EQ(r.codec, RecordingCodec::h264); // HEVC is not encodable here
    EXPECT_EQ(r.quality, RecordingQuality::ultra);
    EXPECT_EQ(r.target, RecordingTarget::display(5, QStringLiteral("eDP-1")));
    const QFileInfo file(r.outputURL);
    // The folder is worked out from the environment when the test runs, so XDG_RUNTIME_DIR must be
    // the same for the test and the engine.
    EXPECT_EQ(file.absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("quorvel-recordings"));
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Quorvel_Recording_1765000000-")));
    EXPECT_TRUE(file.fileName().endsWith(QStringLiteral(".mov")));
    // In Qt's permission bits 0x0070 is the group and 0x0007 everyone else. A folder of mode 0755
    // would leave 0x0055 here, while one of mode 0700 leaves 0.
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & 0x0077, 0) << "the folder is the user's alone";

    rig.clock.advance(1.25);
    // as() gives a null pointer when the state is of another kind, hence the ASSERT before the
    // duration is read.
    const auto* recording = rig.engine->state().as<RecordingState::Recording>();
    ASSERT_NE(recording, nullptr);
    EXPECT_NEAR(recording->duration, 1.2, 1e-9); // the last 0.1 s tick
}

// Each row brings a fresh engine into one state other than idle and then asks for a second
// recording with a target that can be told apart. Neither the state nor any later request may show
// a trace of it.
TEST(ScreenRecorderEngine, StartIsIgnoredOutsideIdle)
{
    // Starts that have to take effect are followed by 0.1 s of virtual time, because a start does
    // nothing within the call itself. Compressing and completed are reached straight from idle,
    // with no recording before them.
    const struct {
        const char* name;
        std::function<void(Rig&)> reach;
    } rows[] = {
        {"countdown", [](Rig& r) { r.engine->startRecording({}); r.clock.advance(0.1); }},
        {"recording", [](Rig& r) { r.startAndRecord(); }},
        {"paused", [](Rig& r) { r.startAndRecord(); r.engine->pauseRecording(); }},
        {"compressing", [](Rig& r) { r.engine->beginCompressing(); }},
        {"completed", [](Rig& r) { r.engine->finishCompressing(QStringLiteral("/x.mov")); }},
        {"failed", [](Rig& r) { r.permission = false; r.engine->startRecording({}); r.clock.advance(0.1); }},
    };
    for (const auto& row : rows) {
        Rig rig;
        row.reach(rig);
        // A copy, so that the comparison is against the state before the second start and not
        // against whatever the engine holds afterwards.
        const RecordingState before = rig.engine->state();
        const RecordingTarget second = RecordingTarget::display(99, QStringLiteral("second"));
        rig.engine->startRecording(second);
        // The second start would act late, like the first. Without this turn the comparison below
        // would pass before the engine had looked at it.
        ManualRecorderClock::settle();
        EXPECT_EQ(rig.engine->state(), before) << row.name;
        // Five seconds are more than a whole countdown. The countdown row goes on to record its
        // first target meanwhile, so the loop looks at the targets rather than expecting no
        // request.
        rig.clock.advance(5);
        for (const auto& request : rig.log.requests)
            EXPECT_NE(request.target, second) << row.name;
    }
}

// The refusal ends the start before any countdown: after five seconds the state is still the
// failure, the user was asked for the permission once, and no pipeline was requested.
TEST(ScreenRecorderEngine, PermissionRefusedFailsAndAsks)
{
    Rig rig;
    rig.permission = false;
    rig.engine->startRecording({});
    rig.clock.advance(5);
    EXPECT_EQ(rig.engine->state(), RecordingState::failed(QString::fromUtf8(ScreenRecorderEngine::permissionMessage)));
    EXPECT_EQ(rig.permissionRequests, 1);
    EXPECT_TRUE(rig.log.requests.isEmpty());
}

// The desktop's consent as the test answers it.
struct FakeConsent final : ScreenCaptureConsent {
    // Kept whole, so that a test can check both how often the desktop was asked and with which
    // options.
    QList<Request> requests;
    // The callback waits here until the test answers, which stands for a dialogue that is still
    // open. There is room for one: a second request would replace the first.
    std::function<void(Answer, QString)> pending;
    // Counts how often a grant was given back. The tests expect exactly one release for each
    // grant, neither none nor two.
    int releases = 0;
    void request(const Request& r, std::function<void(Answer, QString)> answer) override
    {
        requests.append(r);
        pending = std::move(answer);
    }
    void release() override { ++releases; }
    // Needs a request that is still waiting, since calling an empty std::function throws. The
    // detail text is meant for answers that carry a reason.
    void answer(Answer a, QString detail = {})
    {
        // The slot is emptied before the call, so a callback that asks again stores its new
        // request here and does not have it wiped afterwards.
        auto done = std::exchange(pending, nullptr);
        done(a, detail);
        ManualRecorderClock::settle();
    }
};

// Runs the four answers through the same steps. The countdown starts with the grant and not with
// the call to start, so the user gets the full three seconds however long the dialogue was open.
TEST(ScreenRecorderEngine, TheDesktopsConsentComesBeforeTheCountdown)
{
    const QString permission = QString::fromUtf8(ScreenRecorderEngine::permissionMessage);
    const QString prefix = QString::fromUtf8(ScreenRecorderEngine::startFailurePrefix);
    // Every row passes the same detail text, but only the unavailable answer shows it, behind the
    // start failure prefix. A refusal gives the fixed permission message, and a closed dialogue is
    // no failure at all.
    const struct {
        const char* name;
        ScreenCaptureConsent::Answer answer;
        RecordingState after;
    } rows[] = {
        {"granted", ScreenCaptureConsent::Answer::granted, RecordingState::countdown(3)},
        {"dialogue closed", ScreenCaptureConsent::Answer::declined, RecordingState::idle()},
        {"refused", ScreenCaptureConsent::Answer::refused, RecordingState::failed(permission)},
        {"no portal", ScreenCaptureConsent::Answer::unavailable, RecordingState::failed(prefix + "no portal here")},
    };
    for (const auto& r : rows) {
        // Declared before the rig, which is given its address: locals are destroyed in reverse
        // order, so the consent outlives the engine.
        FakeConsent consent;
        Rig rig(&consent);
        rig.permission = false; // the portal's answer replaces the X11 check
        // The cursor choice has to travel in the consent request itself, which is checked below.
        rig.engine->setCaptureCursor(false);
        rig.engine->startRecording({});
        // Ten times the length of the countdown. The state must still be idle, since no answer has
        // come.
        rig.clock.advance(30); // the dialogue may stay up for long
        ASSERT_EQ(consent.requests.size(), 1) << r.name;
        EXPECT_FALSE(consent.requests[0].showsCursor) << r.name;
        EXPECT_EQ(rig.engine->state(), RecordingState::idle()) << r.name;
        // The state is idle here, so the rule that ignores starts outside idle does not cover this
        // one. The open request has to hold it back, or the user would be asked twice.
        rig.engine->startRecording(RecordingTarget::display(9, {})); // the user is answering already
        ManualRecorderClock::settle();
        EXPECT_EQ(consent.requests.size(), 1) << r.name;
        consent.answer(r.answer, QStringLiteral("no portal here"));
        EXPECT_EQ(rig.engine->state(), r.after) << r.name;
        // Completes the countdown of the granted row; the other rows must let the same time pass
        // without a request.
        rig.clock.advance(3);
        EXPECT_EQ(rig.log.requests.size(), r.answer == ScreenCaptureConsent::Answer::granted ? 1 : 0) << r.name;
        // The rig's own permission is off in all rows, so a count of 0 shows that the other check
        // was not consulted.
        EXPECT_EQ(rig.permissionRequests, 0) << r.name;
        if (r.answer == ScreenCaptureConsent::Answer::granted) {
            EXPECT_EQ(rig.engine->state(), RecordingState::recording(0));
            EXPECT_EQ(consent.releases, 1) << "what the stream did not take is given up once it runs";
        }
    }
}

// The grant and the stop come in both orders: a stop with the dialogue still open and the grant
// after it, and a grant followed by a stop 1.5 s into the countdown. Each must end idle with the
// grant given back once.
TEST(ScreenRecorderEngine, AStopWhileTheDesktopAsksGivesUpWhatItGrantsLater)
{
    for (const bool duringCountdown : {false, true}) {
        FakeConsent consent;
        Rig rig(&consent);
        rig.engine->startRecording({});
        ManualRecorderClock::settle();
        if (duringCountdown) {
            consent.answer(ScreenCaptureConsent::Answer::granted);
            rig.clock.advance(1.5);
        }
        // There is no movie yet, so the stop has no path to hand over.
        EXPECT_EQ(rig.stop(), std::nullopt);
        EXPECT_EQ(rig.engine->state(), RecordingState::idle());
        if (!duringCountdown)
            consent.answer(ScreenCaptureConsent::Answer::granted);
        // Longer than a countdown, so a start revived by the late grant would show up as a state
        // or a request.
        rig.clock.advance(10);
        EXPECT_EQ(rig.engine->state(), RecordingState::idle()) << duringCountdown;
        EXPECT_TRUE(rig.log.requests.isEmpty()) << duringCountdown;
        EXPECT_EQ(consent.releases, 1) << duringCountdown;
    }
}

// The first start has not left idle when the second arrives, so the second replaces its target
// instead of being ignored. Once the countdown runs the rule is the opposite, and the first start
// stands.
TEST(ScreenRecorderEngine, TwoStartsInOneTurnRecordOnce)
{
    Rig rig;
    rig.engine->startRecording(RecordingTarget::display(1, {}));
    rig.engine->startRecording(RecordingTarget::display(2, {}));
    // Three seconds are one countdown. Exactly one request must come out of it, carrying display
    // 2.
    rig.clock.advance(3);
    ASSERT_EQ(rig.log.requests.size(), 1);
    EXPECT_EQ(rig.log.requests[0].target, RecordingTarget::display(2, {}));
    EXPECT_EQ(rig.engine->state(), RecordingState::recording(0));
}

// Stop and reset are two ways out of the countdown and must leave the same result. At 1.5 s the
// count stands at 2, so a timer left running would start the recording 1.5 s later, well within
// the ten seconds waited below.
TEST(ScreenRecorderEngine, StopOrResetDuringTheCountdownEndItForGood)
{
    for (const bool viaReset : {false, true}) {
        Rig rig;
        rig.engine->startRecording({});
        rig.clock.advance(1.5);
        ASSERT_EQ(rig.engine->state(), RecordingState::countdown(2));
        if (viaReset)
            rig.engine->reset();
        else
            EXPECT_EQ(rig.stop(), std::nullopt);
        EXPECT_EQ(rig.engine->state(), RecordingState::idle());
        rig.clock.advance(10);
        EXPECT_EQ(rig.engine->state(), RecordingState::idle()) << viaReset;
        EXPECT_TRUE(rig.log.requests.isEmpty()) << "no pipeline and no movie file";
    }
}

// The duration adds up the stretches before and after the pause and leaves out the 30 s between
// them: 10 + 5 = 15, not 45.
TEST(ScreenRecorderEngine, PausedTimeIsNotCounted)
{
    Rig rig;
    rig.startAndRecord();
    rig.engine->resumeRecording(); // not paused: nothing
    // The 0.04 s lies between two ticks of 0.1 s. The pause takes over the published 10.0, so the
    // number shown does not jump when the user pauses.
    rig.clock.advance(10.04);
    rig.engine->pauseRecording();
    const auto* paused = rig.engine->state().as<RecordingState::Paused>();
    ASSERT_NE(paused, nullptr);
    // Copied out because the pointer leads into the engine's current state, which later calls
    // replace.
    const double pausedAt = paused->duration;
    EXPECT_NEAR(pausedAt, 10.0, 1e-6); // the last published value
    // A second pause does nothing, as the event list at the end shows with its single pause.
    rig.engine->pauseRecording();
    rig.clock.advance(30);
    EXPECT_EQ(rig.engine->state(), RecordingState::paused(pausedAt));
    rig.engine->resumeRecording();
    rig.clock.advance(5.0);
    const auto* r = rig.engine->state().as<RecordingState::Recording>();
    ASSERT_NE(r, nullptr);
    // The tolerance is one tick and a little more, since the 0.04 s from before the pause may or
    // may not complete another tick.
    EXPECT_NEAR(r->duration, 15.0, 0.11);
    // Exact, so the resume before the pause and the second pause must not have reached the
    // pipeline.
    EXPECT_EQ(rig.log.events, (QStringList{"start", "pause", "resume"}));
}

// The first stop ends the recording and gives the path to the caller. From then on the engine no
// longer owns the file, so the second stop has nothing to return and nothing to delete.
TEST(ScreenRecorderEngine, StopHandsTheMovieOverAndALaterStopKeepsIt)
{
    Rig rig;
    rig.startAndRecord();
    rig.clock.advance(2);
    const QString movie = rig.movie();
    EXPECT_EQ(rig.stop(), movie);
    EXPECT_EQ(rig.engine->state(), RecordingState::completed(movie));
    // In completed the movie is the caller's: a stop or cancel returns to idle and deletes nothing.
    EXPECT_EQ(rig.stop(), std::nullopt);
    EXPECT_EQ(rig.engine->state(), RecordingState::idle());
    EXPECT_TRUE(QFile::exists(movie));
    // The engine leaves the file in place, so the test has to clear it away itself.
    QFile::remove(movie);
}

// Covers the ways a recording ends without a usable movie. After a failed start or a cancel the
// file is thrown away, unlike after an error in the middle of a recording, where the part already
// written is kept.
TEST(ScreenRecorderEngine, FailuresAndDiscards)
{
    {
        // No movie from the pipeline's stop.
        Rig rig;
        rig.log.stopGivesMovie = false;
        rig.startAndRecord();
        EXPECT_EQ(rig.stop(), std::nullopt);
        EXPECT_EQ(rig.engine->state(), RecordingState::failed(QStringLiteral("Recording stop failed")));
    }
    for (const bool atCreation : {true, false}) {
        // A pipeline that cannot be made or started; the next stop removes the file.
        Rig rig;
        (atCreation ? rig.log.failCreate : rig.log.failStart) = QStringLiteral("boom");
        rig.engine->startRecording({});
        // The pipeline is made and started when the countdown ends, so both failures appear only
        // after the full three seconds, with the same message.
        rig.clock.advance(3);
        EXPECT_EQ(rig.engine->state(), RecordingState::failed(QStringLiteral("Failed to start screen capture: boom")));
        // The fake leaves no file after a failed start, so one is put at the expected path.
        // Otherwise the check that it is gone would prove nothing.
        QFile planted(rig.movie());
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly)); // as a pipeline may have left it
        planted.close();
        EXPECT_EQ(rig.stop(), std::nullopt);
        EXPECT_EQ(rig.engine->state(), RecordingState::idle());
        EXPECT_FALSE(QFile::exists(rig.movie()));
    }
    {
        // Cancel while recording: the pipeline stops and the movie goes.
        Rig rig;
        rig.startAndRecord();
        bool done = false;
        rig.engine->cancelRecording([&] { done = true; });
        // The callback and the return to idle come after the pipeline has stopped, which takes a
        // turn; they cannot be checked straight after the call.
        ManualRecorderClock::settle();
        EXPECT_TRUE(done);
        EXPECT_EQ(rig.engine->state(), RecordingState::idle());
        EXPECT_EQ(rig.log.events.last(), QStringLiteral("stop"));
        EXPECT_FALSE(QFile::exists(rig.movie()));
    }
}

// An error during a recording differs from a failed start: the pipeline is stopped, the state
// keeps the reason and the partial movie stays on disk, where partialMovieURL names it.
TEST(ScreenRecorderEngine, APipelineErrorStopsItAndKeepsThePartialMovie)
{
    Rig rig;
    rig.startAndRecord();
    rig.clock.advance(1.0);
    rig.log.callbacks.onError(Error(QStringLiteral("Selected window is no longer available")));
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->state(),
              RecordingState::failed(QStringLiteral("Recording error: Selected window is no longer available")));
    EXPECT_EQ(rig.log.events.last(), QStringLiteral("stop"));
    // The path must be available while the state is failed, so that a caller can still rescue what
    // was recorded.
    EXPECT_EQ(rig.engine->partialMovieURL(), rig.movie());
    rig.clock.advance(2.0); // the duration no longer advances
    EXPECT_TRUE(rig.engine->state().is<RecordingState::Failed>());
    // Cancelling here just leaves the failed state. The file is still there afterwards, although a
    // cancel during a recording deletes it.
    rig.engine->cancelRecording();
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->state(), RecordingState::idle());
    EXPECT_TRUE(QFile::exists(rig.movie()));
    QFile::remove(rig.movie());
}

// Progress counts only between beginCompressing and finishCompressing; the first report, sent
// while idle, changes nothing.
TEST(ScreenRecorderEngine, CompressionStates)
{
    Rig rig;
    rig.engine->updateCompressionProgress(0.5);
    EXPECT_EQ(rig.engine->state(), RecordingState::idle());
    rig.engine->beginCompressing();
    // Values are held to 0 to 1: 1.7 becomes 1.0 and -0.2 becomes 0.0. Not-a-number also becomes
    // 0.0; stored as it is, it would not even equal itself and the state could never be compared.
    const struct {
        double in, out;
    } rows[] = {{0.25, 0.25}, {1.7, 1.0}, {-0.2, 0.0}, {std::nan(""), 0.0}};
    for (const auto& r : rows) {
        rig.engine->updateCompressionProgress(r.in);
        EXPECT_EQ(rig.engine->state(), RecordingState::compressing(r.out)) << r.in;
    }
    // The movie is in use: stop and cancel leave it alone.
    rig.engine->cancelRecording();
    EXPECT_EQ(rig.stop(), std::nullopt);
    EXPECT_EQ(rig.engine->state(), RecordingState::compressing(0.0));
    // Compressing ends with the path it is given, which becomes the completed state's movie.
    rig.engine->finishCompressing(QStringLiteral("/movies/a 2.mov"));
    EXPECT_EQ(rig.engine->state(), RecordingState::completed(QStringLiteral("/movies/a 2.mov")));
}

// Levels are taken while recording and for a source that is in use. A pause freezes them; a source
// switched off or unplugged drops to 0 and further reports for it are ignored.
TEST(ScreenRecorderEngine, Meters)
{
    Rig rig;
    // A connected microphone is needed first, since without one its level would stay at 0 and the
    // first check could not succeed.
    rig.audio.setDevices(AudioDirection::input, {test::audioDevice(3, "alsa_input.usb", "USB Mic")});
    rig.engine->refreshAvailableMicrophones();
    rig.startAndRecord();
    rig.log.callbacks.onSystemAudioLevel(0.4f);
    rig.log.callbacks.onMicAudioLevel(0.7f);
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->systemVolumeLevel(), 0.4f);
    EXPECT_EQ(rig.engine->micVolumeLevel(), 0.7f);
    rig.engine->pauseRecording();
    rig.log.callbacks.onSystemAudioLevel(0.9f);
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->systemVolumeLevel(), 0.4f) << "kept while paused";
    rig.engine->resumeRecording();
    rig.engine->setCaptureSystemAudio(false);
    // The report comes after the switch was turned off, as from a pipeline that is still running,
    // and must not lift the meter again.
    rig.log.callbacks.onSystemAudioLevel(0.9f);
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->systemVolumeLevel(), 0.0f);
    // A microphone that went shows no level.
    rig.audio.unplug(AudioDirection::input, "alsa_input.usb");
    ManualRecorderClock::settle();
    rig.log.callbacks.onMicAudioLevel(0.6f);
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->micVolumeLevel(), 0.0f);
    rig.engine->reset();
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->micVolumeLevel(), 0.0f);
    EXPECT_EQ(rig.engine->state(), RecordingState::idle());
    // Checked on the pipeline's own log, because the idle state alone would not show whether the
    // capture had been ended.
    EXPECT_EQ(rig.log.events.last(), QStringLiteral("stop")) << "a reset stops the pipeline";
}

// Tenths are cut and not rounded, and minutes run on past 59 with no hours field.
TEST(ScreenRecorderEngine, FormattedDuration)
{
    // 75.38 s gives 01:15.3, 3600 s gives 60:00.0 and 6000.99 s gives 100:00.9. A value that is
    // not a number reads as zero.
    const struct {
        double seconds;
        const char* text;
    } rows[] = {{75.38, "01:15.3"}, {5, "00:05.0"}, {3600, "60:00.0"}, {6000.99, "100:00.9"}, {0, "00:00.0"},
                {std::nan(""), "00:00.0"}};
    for (const auto& r : rows)
        EXPECT_EQ(ScreenRecorderEngine::formattedDuration(r.seconds), QString::fromUtf8(r.text)) << r.seconds;
}

// Follows the list and the choice together: a device without a name is called after its number,
// and a choice is dropped when its device has gone from a list that could be read.
TEST(RecordingSources, Microphones)
{
    Rig rig;
    // The second device has an empty name, so it has to appear as "Microphone 73", from its id.
    rig.audio.setDevices(AudioDirection::input, {test::audioDevice(3, "alsa_input.usb", "USB Mic"),
                                                 test::audioDevice(73, "alsa_input.pci", "")});
    rig.audio.setDefault(AudioDirection::input, "alsa_input.pci");
    rig.engine->refreshAvailableMicrophones();
    EXPECT_EQ(rig.engine->availableMicrophones(),
              (QList<MicrophoneOption>{{"alsa_input.usb", "USB Mic", false}, {"alsa_input.pci", "Microphone 73", true}}));

    // Chosen while idle: only the choice changes. While recording: the live input too.
    rig.engine->setMicrophone(QStringLiteral("alsa_input.usb"));
    EXPECT_TRUE(rig.log.events.isEmpty());
    rig.startAndRecord();
    // The choice made while idle reaches the pipeline through the request; later changes go to the
    // running pipeline as events of their own.
    EXPECT_EQ(rig.log.requests[0].microphoneDeviceID, QStringLiteral("alsa_input.usb"));
    // No choice means the system default, and the running recording is switched over to it.
    rig.engine->setMicrophone(std::nullopt);
    EXPECT_EQ(rig.log.events.last(), QStringLiteral("mic default"));

    // Unplugging the chosen microphone clears the choice.
    rig.engine->setMicrophone(QStringLiteral("alsa_input.usb"));
    rig.audio.unplug(AudioDirection::input, "alsa_input.usb");
    ManualRecorderClock::settle();
    EXPECT_EQ(rig.engine->availableMicrophones().size(), 1);
    EXPECT_EQ(rig.engine->selectedMicrophoneID(), std::nullopt);

    // No list at all: empty, and the choice stays.
    rig.engine->setMicrophone(QStringLiteral("alsa_input.pci"));
    // A list that cannot be read says nothing about whether the device is still there, so unlike
    // the unplugging above this must not clear the choice.
    rig.audio.available = false;
    rig.engine->refreshAvailableMicrophones();
    EXPECT_TRUE(rig.engine->availableMicrophones().isEmpty());
    EXPECT_EQ(rig.engine->selectedMicrophoneID(), QStringLiteral("alsa_input.pci"));
}

// Displays come from the capture layer, joined with the screens for their names and sizes. If the
// capture layer fails, the screens alone make up the list, with their positions as ids.
TEST(RecordingSources, DisplaysFromTheCaptureLayerOrTheScreens)
{
    Rig rig;
    // Sizes are in points. HDMI-1 has 1920 × 1080 at scale 2, which is the capture layer's 3840 ×
    // 2160 pixels, and the list is expected to show the points.
    rig.screens = {{"HDMI-1", "Dell U2720Q", {1920, 1080}, 2.0, false}, {"eDP-1", "", {1512, 982}, 1.0, true},
                   {"DP-2", "", {800, 600}, 1.0, false}};
    rig.capture.content.displays = {{41, "HDMI-1", QRect(0, 0, 3840, 2160)},
                                    {42, "eDP-1", QRect(3840, 0, 1512, 982)},
                                    {43, "DP-2", QRect(0, 2160, 800, 600)}};
    // Only the primary screen is main, also when it is not listed first; a
    // display without a monitor name is numbered among the other outputs by
    // name, so it is called the same in every list.
    EXPECT_EQ(rig.engine->fetchAvailableDisplays(),
              (QList<DisplayOption>{{41, "Dell U2720Q", 1920, 1080, false},
                                    {42, "Built-in Display", 1512, 982, true},
                                    {43, "External Display 1", 800, 600, false}}));
    EXPECT_EQ(rig.engine->availableDisplaysList().size(), 3);

    rig.capture.contentError = QStringLiteral("no X display");
    // Without its monitor name HDMI-1 gets a number too. DP-2 sorts before it, so it becomes
    // External Display 2 although it is first in the list.
    rig.screens[0].localizedName.clear();
    EXPECT_EQ(rig.engine->fetchAvailableDisplays(),
              (QList<DisplayOption>{{0, "External Display 2", 1920, 1080, false},
                                    {1, "Built-in Display", 1512, 982, true},
                                    {2, "External Display 1", 800, 600, false}}));
}

// The name depends on the monitor name, the connector and the set of outputs. Built-in panels are
// left out of the numbering, so DP-2, HDMI-1 and screen are 1, 2 and 3.
TEST(RecordingSources, OneNameForEachDisplayWhicheverListAsks)
{
    const QStringList session{"HDMI-1", "eDP-1", "DP-2", "screen"};
    // A monitor name made of spaces counts as missing. LVDS-1 is not among the session's outputs
    // and is still recognised as built in.
    const struct {
        const char* monitor;
        const char* connector;
        const char* name;
    } rows[] = {
        {"DELL U2720Q", "DP-2", "DELL U2720Q"}, {"", "eDP-1", "Built-in Display"}, {"  ", "LVDS-1", "Built-in Display"},
        {"", "DP-2", "External Display 1"},     {"", "HDMI-1", "External Display 2"}, {"", "screen", "External Display 3"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DisplayNaming::name(row.monitor, row.connector, session), QString::fromUtf8(row.name)) << row.connector;
    // The order a list holds its displays in changes no number.
    EXPECT_EQ(DisplayNaming::name({}, "HDMI-1", {"screen", "DP-2", "HDMI-1"}), QStringLiteral("External Display 2"));
    // An output that the list does not hold still gets a number, starting from 1.
    EXPECT_EQ(DisplayNaming::name({}, "screen", {}), QStringLiteral("External Display 1"));
}

// The output's name decides first; if no display has it, the frame in pixels does, and that has to
// match exactly. The same matching is then checked through the engine.
TEST(RecordingSources, AScreenIsTheDisplayOnItsOutputElseTheOneOnItsPixels)
{
    const RecorderScreen left{"eDP-1", "", {1440, 900}, 1.0, true, {0, 0}};
    // 1280 × 720 points at scale 2 are 2560 × 1440 pixels, the frame of display 12 below.
    const RecorderScreen right{"HDMI-1", "", {1280, 720}, 2.0, false, {1440, 0}};
    const QList<ShareableDisplay> displays{{11, "eDP-1", QRect(0, 0, 1440, 900)}, {12, "HDMI-1", QRect(1440, 0, 2560, 1440)}};
    EXPECT_EQ(RecorderDisplays::displayOf(displays, left)->id, 11u);
    EXPECT_EQ(RecorderDisplays::displayOf(displays, right)->id, 12u) << "by its output";
    RecorderScreen renamed = right;
    renamed.name = QStringLiteral("DisplayPort-7");
    EXPECT_EQ(RecorderDisplays::displayOf(displays, renamed)->id, 12u) << "by its pixels, the size times its scale";
    // One pixel off is no match, so the screen now has neither a name nor a frame in common with
    // any display.
    renamed.origin = {1441, 0};
    EXPECT_FALSE(RecorderDisplays::displayOf(displays, renamed));
    EXPECT_EQ(RecorderDisplays::screenOf({left, right}, displays[1])->name, QStringLiteral("HDMI-1"));
    EXPECT_FALSE(RecorderDisplays::screenOf({left}, displays[1]));

    // The reason names the screen first and then the displays there are, with sizes in pixels, so
    // that the two sides can be compared.
    const QString why = RecorderDisplays::noDisplayReason(renamed, displays);
    EXPECT_TRUE(why.contains(QStringLiteral("DisplayPort-7 (2560 × 1440 at 1441, 0)"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("eDP-1 (1440 × 900 at 0, 0), HDMI-1 (2560 × 1440 at 1440, 0)")))
        << why.toStdString();

    // Through the recorder: the capture layer's displays, the screens' names.
    Rig rig;
    rig.screens = {left, right};
    rig.capture.content.displays = displays;
    EXPECT_EQ(rig.engine->displayForScreen(right).displayID, 12u);
    EXPECT_EQ(rig.engine->screenForDisplay(12), QStringLiteral("HDMI-1"));
    EXPECT_EQ(rig.engine->screenForDisplay(99), std::nullopt);
    // The engine passes the same reason on in full and leaves the id empty.
    const auto none = rig.engine->displayForScreen(renamed);
    EXPECT_FALSE(none.displayID);
    EXPECT_EQ(none.failure, why);
    // Where the desktop's dialogue picks the screen, its display is the one.
    rig.capture.content.sourcePickedByDesktop = true;
    // Neither name nor frame fits this screen, yet the first display is returned, because here
    // matching is not what decides.
    EXPECT_EQ(rig.engine->displayForScreen(renamed).displayID, 11u);
    // The left screen would match by its output, so the failure shows that a list that cannot be
    // read comes before any matching.
    rig.capture.contentError = QStringLiteral("no X display");
    EXPECT_EQ(rig.engine->displayForScreen(left).failure, QStringLiteral("The displays cannot be listed: no X display"));
}

// Keeps two things apart: captureMicrophone is what the user chose, recordsMicrophone is what can
// be done now. Losing a source changes the second and leaves the first, so the sound returns with
// the device.
TEST(RecordingSources, ASoundSourceThatCannotBeRecordedIsOffAndSaysWhy)
{
    Rig rig; // a sound server without a microphone
    EXPECT_TRUE(rig.engine->captureMicrophone()) << "the user's choice stays";
    EXPECT_FALSE(rig.engine->recordsMicrophone());
    EXPECT_EQ(rig.engine->microphoneUnavailableReason(),
              QStringLiteral("The microphone cannot be recorded: no microphone is connected."));
    EXPECT_TRUE(rig.engine->recordsSystemAudio());
    EXPECT_EQ(rig.engine->systemAudioUnavailableReason(), std::nullopt);

    // Plugging in a device is enough to turn the microphone back on; no setting is touched.
    rig.audio.plug(AudioDirection::input, test::audioDevice(3, "alsa_input.usb", "USB Mic"));
    ManualRecorderClock::settle();
    EXPECT_TRUE(rig.engine->recordsMicrophone());
    EXPECT_EQ(rig.engine->microphoneUnavailableReason(), std::nullopt);

    // No sound server: neither can be recorded, and the recording leaves both out.
    rig.audio.available = false;
    rig.engine->refreshAvailableMicrophones();
    EXPECT_FALSE(rig.engine->recordsMicrophone());
    EXPECT_FALSE(rig.engine->recordsSystemAudio());
    EXPECT_EQ(rig.engine->microphoneUnavailableReason(),
              QStringLiteral("The microphone cannot be recorded: No sound server is running."));
    EXPECT_EQ(rig.engine->systemAudioUnavailableReason(),
              QStringLiteral("System sound cannot be recorded: No sound server is running."));
    // Missing sound does not hold up the picture: the recording starts, and its request has both
    // sources switched off.
    rig.startAndRecord();
    ASSERT_EQ(rig.log.requests.size(), 1);
    EXPECT_FALSE(rig.log.requests[0].captureMicrophone);
    EXPECT_FALSE(rig.log.requests[0].captureSystemAudio);
    EXPECT_TRUE(rig.engine->captureMicrophone() && rig.engine->captureSystemAudio());
}

// The size follows from the target's points, the display's scale and the quality, and is known
// before a recording starts. The label shows this size with the frame rate.
TEST(RecordingSources, TheRecordingSizeIsThePicturesNotThePresetsName)
{
    Rig rig;
    rig.capture.content.displays = {{5, "eDP-1", QRect(0, 0, 1440, 900)}};
    rig.capture.scales[5] = 1.0;
    // "High" on a screen of 1440 × 900 points at one pixel each records it whole.
    EXPECT_EQ(rig.engine->plannedSize(RecordingTarget::fullDisplay()), QSize(1440, 900));
    EXPECT_EQ(frameText(RecordingQuality::high, rig.engine->plannedSize(RecordingTarget::fullDisplay())),
              QStringLiteral("1440×900 (60 FPS)"));
    rig.engine->startRecording(RecordingTarget::customArea(QRectF(100, 100, 300, 200), 5));
    // Checked straight after the call, before any time has passed, because the size has to be
    // there before the countdown is over.
    EXPECT_EQ(rig.engine->recordingSize(), QSize(300, 200));
    rig.clock.advance(3.0);
    ASSERT_TRUE(rig.engine->state().is<RecordingState::Recording>());
    EXPECT_EQ(rig.engine->recordingSize(), QSize(300, 200));

    // Standard on a display of two pixels a point: one pixel a point.
    rig.capture.content.displays = {{5, "eDP-1", QRect(0, 0, 2880, 1800)}};
    // Display 5 now has 2880 × 1800 pixels at scale 2, and standard quality brings them down to
    // 1440 × 900.
    rig.capture.scales[5] = 2.0;
    rig.engine->setSelectedQuality(RecordingQuality::standard);
    EXPECT_EQ(rig.engine->plannedSize(RecordingTarget::fullDisplay()), QSize(1440, 900));
    EXPECT_EQ(rig.engine->plannedSize(RecordingTarget::display(9, {})), std::nullopt) << "a display that is gone";
    // Without a size the label falls back to the frame rate alone.
    EXPECT_EQ(frameText(RecordingQuality::standard, std::nullopt), QStringLiteral("30 FPS"));
}

// A window is listed when it is on screen, has a title that is not empty and measures more than
// 100 in both directions. A list that fails gives no windows rather than an error.
TEST(RecordingSources, WindowsOnScreenTitledAndLargerThan100Points)
{
    Rig rig;
    // 101 × 101 passes and a width of exactly 100 does not. A missing title and an empty one are
    // both refused. The last window lacks its application fields and is listed under
    // "Application".
    rig.capture.content.windows = {
        {1, QStringLiteral("Editor"), QRect(0, 0, 101, 101), true, QStringLiteral("gedit"), QStringLiteral("Gedit")},
        {2, QStringLiteral("Narrow"), QRect(0, 0, 100, 300), true, {}, {}},
        {3, std::nullopt, QRect(0, 0, 500, 500), true, {}, {}},
        {4, QStringLiteral(""), QRect(0, 0, 500, 500), true, {}, {}},
        {5, QStringLiteral("Hidden"), QRect(0, 0, 500, 500), false, {}, {}},
        {6, QStringLiteral("Terminal"), QRect(0, 0, 500, 500), true, {}, {}},
    };
    EXPECT_EQ(rig.engine->fetchAvailableWindows(),
              (QList<WindowOption>{{1, "Editor", "gedit", QStringLiteral("Gedit")},
                                   {6, "Terminal", "Application", std::nullopt}}));
    rig.capture.contentError = QStringLiteral("Wayland");
    EXPECT_TRUE(rig.engine->fetchAvailableWindows().isEmpty());
}

} // namespace
} // namespace quorvel
