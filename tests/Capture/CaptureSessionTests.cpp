// The capture session over a fake stream, microphone and writer: the choice
// of display and size, the codec fallback, and the sample intake (pauses cut
// out, sound before the first picture dropped, incomplete frames, switches,
// the bounded writer queue and a live microphone switch).
#include "FakeScreenRecording.h"

#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>

namespace quorvel {
namespace {

using test::FakeScreenRecordingBackend;

// Sample and clock times here are nanoseconds, so 5 * ms is 5,000,000. The 64-bit type matters:
// 11200 * ms is past what 32 bits hold.
constexpr qint64 ms = 1000000;

// Each test builds its own, so stream, writer log and microphones start empty. It has to outlive
// the coordinator made from it, which is why the tests declare it first.
struct Session {
    FakeScreenRecordingBackend backend;
    // Atomic, so a test can move the time while another thread reads it through the callback given
    // out by options().
    std::atomic<qint64> clockNs{0};

    Session()
    {
        // Display 11 comes first in the list and has scale 1; display 12 lies to its right and has
        // scale 2. The window 501 lies wholly inside display 11.
        backend.content.displays = {{11, QStringLiteral("eDP-1"), QRect(0, 0, 1920, 1080)},
                                    {12, QStringLiteral("HDMI-1"), QRect(1920, 0, 2560, 1440)}};
        backend.content.windows = {{501, QStringLiteral("Editor"), QRect(10, 10, 300, 200), true,
                                    QStringLiteral("editor"), QStringLiteral("Editor")}};
        backend.scales = {{11, 1.0}, {12, 2.0}};
    }

    // The clock callback captures this object, so the options, and a coordinator made from them,
    // may not be used after the Session is gone.
    CaptureSessionCoordinator::Options options(RecordingTarget target = RecordingTarget::fullDisplay())
    {
        CaptureSessionCoordinator::Options o;
        o.outputURL = QStringLiteral("/nonexistent/quorvel-test.mov");
        o.target = target;
        o.quality = RecordingQuality::standard;
        o.monotonicNs = [this] { return clockNs.load(); };
        return o;
    }

    // Goes in through the stream, as a captured picture would. The stream exists only once a
    // coordinator has been constructed on this backend, so calling this earlier would follow a
    // null pointer.
    void frame(int counter, qint64 atNs, std::optional<QVariant> status = std::nullopt)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        // The blue channel carries the counter, which lets the writer log tell which pictures
        // arrived. One channel holds 0 to 255, so larger counters would wrap.
        image.fill(qRgb(0, 0, counter));
        CaptureSample s;
        s.presentationTimeNs = atNs;
        s.image = image;
        s.frameStatus = status;
        backend.stream->output(s, CaptureOutputType::screen);
    }
    // One block is 256 floats over 2 channels, that is 128 moments or about 2.7 ms at 48 kHz.
    // Every float is the same, so every default block has the same level and a test can expect one
    // number.
    static CaptureSample sound(qint64 atNs, float value = 0.1f)
    {
        CaptureSample s;
        s.presentationTimeNs = atNs;
        QByteArray data(256 * 4, Qt::Uninitialized);
        // Fills all 1024 bytes that were left uninitialised above. Copying bytes avoids treating
        // the char buffer as an array of floats.
        for (int i = 0; i < 256; ++i)
            std::memcpy(data.data() + i * 4, &value, 4);
        s.audio = data;
        s.channels = 2;
        s.sampleRate = 48000;
        return s;
    }
};

TEST(CaptureSession, ChoosesDisplayAndSize)
{
    // Display 12 has 2560 x 1440 pixels at scale 2, so 1280 x 720 points. The sizes expected for
    // it are 1.5 pixels a point at high quality (1920 x 1080) and 2 at ultra (2560 x 1440). The 20
    // x 10 area has each side raised to 64 by itself, so its shape is not kept.
    const struct {
        const char* name;
        RecordingTarget target;
        RecordingQuality quality;
        quint32 display;
        QSize size;
    } rows[] = {
        {"full display: the first listed", RecordingTarget::fullDisplay(), RecordingQuality::high, 11, {1920, 1080}},
        {"a display of scale 2 at high quality", RecordingTarget::display(12, {}), RecordingQuality::high, 12,
         {1920, 1080}},
        {"ultra on scale 2: native pixels", RecordingTarget::display(12, {}), RecordingQuality::ultra, 12,
         {2560, 1440}},
        {"a small area grows to 64", RecordingTarget::customArea(QRectF(5, 5, 20, 10), 11), RecordingQuality::ultra,
         11, {64, 64}},
        {"a window: its display's size", RecordingTarget::window(501, {}, {}), RecordingQuality::standard, 11,
         {1920, 1080}},
    };
    for (const auto& r : rows) {
        Session s;
        auto o = s.options(r.target);
        o.quality = r.quality;
        // Constructing is enough: the target is resolved and the stream configured before start()
        // is called.
        CaptureSessionCoordinator c(s.backend, o);
        EXPECT_EQ(s.backend.lastConfiguration.display.id, r.display) << r.name;
        EXPECT_EQ(c.outputSize(), r.size) << r.name;
        EXPECT_EQ(s.backend.lastConfiguration.fps, fps(r.quality)) << r.name;
    }
    Session s;
    CaptureSessionCoordinator area(s.backend, s.options(RecordingTarget::customArea(QRectF(5, 6, 200, 100), 12)));
    // The area stays in points as given, and the scale is handed over beside it. A rectangle
    // already multiplied by 2 would read 10, 12, 400, 200 here.
    EXPECT_EQ(s.backend.lastConfiguration.sourceRect, QRectF(5, 6, 200, 100));
    EXPECT_EQ(s.backend.lastConfiguration.pointScale, 2.0);
}

TEST(CaptureSession, ScaleFallsBackToTheMainScreenThenTwo)
{
    Session s;
    // Without an entry for display 11 the main screen's scale is used; at 1.0 that is one pixel a
    // point, so the full 1920 x 1080.
    s.backend.scales.clear();
    s.backend.mainScale = 1.0;
    EXPECT_EQ(CaptureSessionCoordinator(s.backend, s.options()).outputSize(), QSize(1920, 1080));
    s.backend.mainScale.reset(); // 960 x 540 points at scale 2 x 0.5
    EXPECT_EQ(CaptureSessionCoordinator(s.backend, s.options()).outputSize(), QSize(960, 540));
}

TEST(CaptureSession, GoneTargetsAndMissingDisplaysFail)
{
    const struct {
        const char* name;
        RecordingTarget target;
        bool noDisplays;
        int code;
        const char* message;
    } rows[] = {
        {"no display", RecordingTarget::fullDisplay(), true, 1, "No active display found."},
        {"gone window", RecordingTarget::window(999, QStringLiteral("Gone"), {}), false, 3,
         "Selected window is no longer available"},
        {"gone display", RecordingTarget::display(77, {}), false, 3, "Selected display is no longer available"},
        {"area on a gone display", RecordingTarget::customArea(QRectF(0, 0, 50, 50), 77), false, 3,
         "Selected display is no longer available"},
    };
    for (const auto& r : rows) {
        Session s;
        if (r.noDisplays)
            s.backend.content.displays.clear();
        // The constructor itself has to throw. Reaching the next statement means some other source
        // was quietly taken instead.
        try {
            CaptureSessionCoordinator c(s.backend, s.options(r.target));
            ADD_FAILURE() << r.name << ": no error";
        } catch (const ScreenCaptureError& e) {
            EXPECT_EQ(e.code(), r.code) << r.name;
            EXPECT_EQ(e.description(), QString::fromUtf8(r.message)) << r.name;
        }
        // A null stream shows that the error came before any stream was made. Falling back to the
        // first display would have set it.
        EXPECT_EQ(s.backend.stream, nullptr) << r.name << ": never records another screen";
    }
    Session s;
    // A failure to list the screens at all must come out of the constructor too, rather than be
    // taken for an empty list.
    s.backend.contentError = QStringLiteral("no X display");
    EXPECT_THROW(CaptureSessionCoordinator(s.backend, s.options()), Error);
}

TEST(CaptureSession, ADisplayThePortalPickedIsRecordedWhateverTheTargetNamed)
{
    // On Wayland the desktop's dialogue chose the display: the target's id
    // names no choice, an area is cut from that display, and no window is shared.
    const struct {
        const char* name;
        RecordingTarget target;
        std::optional<QRectF> sourceRect;
    } rows[] = {
        {"full display", RecordingTarget::fullDisplay(), std::nullopt},
        {"display by an id of the screen list", RecordingTarget::display(77, {}), std::nullopt},
        {"area", RecordingTarget::customArea(QRectF(10, 20, 300, 200), 77), QRectF(10, 20, 300, 200)},
    };
    for (const auto& r : rows) {
        Session s;
        // The list holds only id 5 while two rows name 77. Without the flag set below, an id
        // missing from the list fails with code 3, as in the test above.
        s.backend.content.displays = {{5, QStringLiteral("shared-screen"), QRect(0, 0, 2560, 1600)}};
        s.backend.content.windows.clear();
        s.backend.content.sourcePickedByDesktop = true;
        s.backend.scales = {{5, 2.0}};
        CaptureSessionCoordinator c(s.backend, s.options(r.target));
        EXPECT_EQ(c.streamConfiguration().display.id, 5u) << r.name;
        EXPECT_EQ(c.streamConfiguration().sourceRect, r.sourceRect) << r.name;
        EXPECT_EQ(c.streamConfiguration().pointScale, 2.0) << r.name;
    }
    // Window 501 is still in this list, so the refusal comes from the desktop having picked the
    // source, not from a missing window.
    Session s;
    s.backend.content.sourcePickedByDesktop = true;
    try {
        CaptureSessionCoordinator c(s.backend, s.options(RecordingTarget::window(501, {}, {})));
        ADD_FAILURE() << "a window was recorded";
    } catch (const ScreenCaptureError& e) {
        EXPECT_EQ(e.code(), 3);
    }
    EXPECT_EQ(s.backend.stream, nullptr);
}

TEST(CaptureSession, HevcRefusedFallsBackToH264)
{
    Session s;
    s.backend.refusedCodecs = {RecordingCodec::hevc};
    auto o = s.options();
    o.codec = RecordingCodec::hevc;
    CaptureSessionCoordinator c(s.backend, o);
    EXPECT_EQ(c.videoEncoderSettings().codec, RecordingCodec::h264);
    // After the fallback the bit rate must equal what the quality and the 1920 x 1080 size give
    // for H.264.
    EXPECT_EQ(c.videoEncoderSettings().averageBitRate, calculateBitRate(RecordingQuality::standard, 1920, 1080));
    // The order matters: system sound (stereo) is added first and the microphone (mono) second.
    // These are the tracks 1 and 2 that the intake test finds in audioTimes.
    ASSERT_EQ(s.backend.writerLog->audioInputs.size(), 2);
    EXPECT_EQ(s.backend.writerLog->audioInputs[0], (AudioEncoderSettings{48000, 2, 192000}));
    EXPECT_EQ(s.backend.writerLog->audioInputs[1], (AudioEncoderSettings{48000, 1, 128000}));

    Session none;
    none.backend.refusedCodecs = {RecordingCodec::hevc, RecordingCodec::h264};
    try {
        // The options still hold the clock of the first session, which lives until the end of this
        // test.
        CaptureSessionCoordinator failing(none.backend, o);
        ADD_FAILURE() << "no error";
    } catch (const ScreenCaptureError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_EQ(e.description(), QStringLiteral("Cannot add video input to asset writer."));
    }
}

TEST(CaptureSession, StopBeforeAnyFrameCancelsAndASecondStopGivesNothing)
{
    Session s;
    CaptureSessionCoordinator c(s.backend, s.options());
    c.start();
    // Sound alone does not begin a movie, so stop() has nothing to finish: it cancels the writer
    // and returns no path.
    c.streamDidOutput(Session::sound(5 * ms), CaptureOutputType::audio);
    EXPECT_FALSE(c.stop().has_value());
    EXPECT_TRUE(s.backend.writerLog->cancelled);
    EXPECT_TRUE(s.backend.stream->stopped);
    EXPECT_FALSE(c.stop().has_value());
}

TEST(CaptureSession, IntakeFiltersMetersAndCutsPauses)
{
    Session s;
    CaptureSessionCoordinator c(s.backend, s.options());
    // Atomic, so the counts hold whichever thread the level callbacks run on.
    std::atomic<int> systemLevels{0};
    std::atomic<int> micLevels{0};
    c.onSystemAudioLevel = [&](float level) {
        EXPECT_NEAR(level, 0.5f, 1e-5f);
        ++systemLevels;
    };
    c.onMicAudioLevel = [&](float) { ++micLevels; };
    c.start();
    // start() opens the microphone by itself. Its sound comes from this object and not through the
    // stream.
    ASSERT_EQ(s.backend.openedMicrophones.size(), 1);
    auto* mic = s.backend.openedMicrophones.first();

    c.streamDidOutput(Session::sound(900 * ms), CaptureOutputType::audio); // before the first picture
    s.frame(1, 1000 * ms);
    s.frame(2, 1033 * ms, QVariant(int(CaptureFrameStatus::idle)));       // idle: not written
    s.frame(3, 1066 * ms, QVariant(QStringLiteral("odd")));                // not a number: written
    CaptureSample invalid = Session::sound(1067 * ms);
    // An invalid sample is neither metered nor written: it is missing from both the level count
    // and the audio times below.
    invalid.valid = false;
    c.streamDidOutput(invalid, CaptureOutputType::audio);
    c.streamDidOutput(Session::sound(1070 * ms), CaptureOutputType::audio);
    c.streamDidOutput(Session::sound(1071 * ms), CaptureOutputType::microphone); // the stream's own mic: ignored
    mic->output(Session::sound(1080 * ms));

    // A 10 s pause: nothing is metered or written, and it leaves no gap.
    s.clockNs = 1100 * ms;
    // The pause is measured on the injected clock, so the time has to be set before each call:
    // 11100 - 1100 gives 10000 ms, which is taken off every later sample time.
    c.setPaused(true);
    s.frame(4, 5000 * ms);
    c.streamDidOutput(Session::sound(5000 * ms), CaptureOutputType::audio);
    mic->output(Session::sound(5000 * ms));
    s.clockNs = 11100 * ms;
    c.setPaused(false);
    s.frame(5, 11133 * ms);

    // Switched-off sound is still metered, but not written.
    c.setCaptureSystemAudio(false);
    c.setCaptureMicrophone(false);
    c.streamDidOutput(Session::sound(11140 * ms), CaptureOutputType::audio);
    mic->output(Session::sound(11150 * ms));

    // Samples pass through a queue, so the log is read only after the queue has run empty.
    c.waitUntilQueuedSamplesWritten();
    ASSERT_EQ(c.stop(), QStringLiteral("/nonexistent/quorvel-test.mov"));
    const auto& log = *s.backend.writerLog;
    EXPECT_TRUE(log.finished);
    // Picture 2 was idle and picture 4 fell into the pause.
    EXPECT_EQ(log.videoCounters, (QList<int>{1, 3, 5}));
    // Times count from the first picture, with the pause taken out: 1066 - 1000 is 66 ms, and
    // 11133 - 1000 - 10000 is 133 ms.
    EXPECT_EQ(log.videoTimes, (QList<qint64>{0, 66 * ms, 133 * ms}));
    // Each pair is a track and a time: system sound at 1070 - 1000 = 70 ms, the microphone at 1080
    // - 1000 = 80 ms.
    EXPECT_EQ(log.audioTimes, (QList<QPair<int, qint64>>{{1, 70 * ms}, {2, 80 * ms}}));
    // The blocks at 900, 1070 and 11140 ms. The first is metered although it came too early to be
    // written.
    EXPECT_EQ(systemLevels.load(), 3);
    // The blocks at 1080 and 11150 ms. The one that came through the stream is not counted.
    EXPECT_EQ(micLevels.load(), 2);
    // Only pictures lost to a full queue count as dropped; idle and paused ones do not.
    EXPECT_EQ(c.droppedFrames(), 0u);

    // Stopped: later samples are dropped without error.
    s.frame(6, 11200 * ms);
    EXPECT_EQ(log.videoCounters.size(), 3);
}

// A writer that holds its first picture until released, as a slow encoder would.
class GatedWriter final : public MovieWriter {
public:
    explicit GatedWriter(std::shared_future<void> gate) : m_gate(std::move(gate)) {}
    bool addVideoInput(const VideoEncoderSettings&) override { return true; }
    std::optional<int> addAudioInput(const AudioEncoderSettings&) override { return 1; }
    MovieWriterStatus status() const override { return m_status; }
    bool startWriting() override
    {
        m_status = MovieWriterStatus::writing;
        return true;
    }
    void startSession(qint64) override {}
    bool appendVideo(const QImage&, qint64) override
    {
        // fetch_add returns the count before adding, so only the first picture fulfils the
        // promise; a second set_value would throw. The count must therefore be zero when a test
        // begins, or nobody is told that the first picture has arrived.
        if (framesStore.fetch_add(1) == 0)
            entered.set_value();
        // Once released the shared future stays ready, so later pictures pass without waiting.
        m_gate.wait();
        return true;
    }
    bool appendAudio(int, const QByteArray&, qint64) override
    {
        ++soundsStore;
        return true;
    }
    bool finishWriting() override
    {
        m_status = MovieWriterStatus::completed;
        return true;
    }
    void cancelWriting() override { m_status = MovieWriterStatus::cancelled; }

    std::promise<void> entered;
    // Static, so the counts can be read without the writer, which the coordinator owns and may
    // have destroyed by then.
    static inline std::atomic<int> framesStore{0};
    static inline std::atomic<int> soundsStore{0};

private:
    std::shared_future<void> m_gate;
    MovieWriterStatus m_status = MovieWriterStatus::unknown;
};

TEST(CaptureSession, ASlowWriterDropsFramesButNeverSound)
{
    Session s;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    // Not owned: the pointer is taken before the factory gives the writer away, and is used only
    // while the recording runs.
    GatedWriter* writer = nullptr;
    s.backend.writerFactory = [&](const QString&) {
        auto w = std::make_unique<GatedWriter>(gate);
        writer = w.get();
        return w;
    };
    GatedWriter::framesStore = 0;
    GatedWriter::soundsStore = 0;
    auto o = s.options();
    o.maxQueuedFrames = 4;
    CaptureSessionCoordinator c(s.backend, o);
    c.start();
    s.frame(1, 1000 * ms);
    // Without this wait the first picture might still fill one of the four places in the queue,
    // and the number dropped would vary.
    writer->entered.get_future().wait(); // the first picture is in the encoder
    for (int i = 2; i <= 20; ++i)
        s.frame(i, (1000 + i * 16) * ms);
    for (int i = 0; i < 50; ++i)
        c.streamDidOutput(Session::sound((1001 + i) * ms), CaptureOutputType::audio);
    // Of the 19 pictures sent while the first is held, 4 fit in the queue and 15 are dropped. The
    // 50 sounds do not use up those places.
    EXPECT_EQ(c.droppedFrames(), 15u);
    // Has to come before the wait below, which could not end while the encoder is held.
    release.set_value();
    c.waitUntilQueuedSamplesWritten();
    ASSERT_TRUE(c.stop().has_value());
    // The one held in the encoder and the four queued.
    EXPECT_EQ(GatedWriter::framesStore.load(), 5);
    EXPECT_EQ(GatedWriter::soundsStore.load(), 50);
}

TEST(CaptureSession, Microphones)
{
    {
        // An unknown id records the default input.
        Session s;
        s.backend.microphones = {QStringLiteral("built-in"), QStringLiteral("usb")};
        auto o = s.options();
        o.microphoneDeviceID = QStringLiteral("unplugged");
        CaptureSessionCoordinator c(s.backend, o);
        c.start();
        ASSERT_EQ(s.backend.openedMicrophones.size(), 1);
        EXPECT_EQ(s.backend.openedMicrophones[0]->id, QStringLiteral("built-in"));

        // A switch opens the new one before the old one closes; one that
        // fails to start leaves the old one running.
        s.backend.refusedMicrophones = {QStringLiteral("usb")};
        c.switchMicrophone(QStringLiteral("usb"));
        EXPECT_TRUE(s.backend.openedMicrophones[0]->running);
        s.backend.refusedMicrophones.clear();
        c.switchMicrophone(QStringLiteral("usb"));
        // The list keeps every microphone ever opened: the built-in one, the refused attempt and
        // the one now running.
        ASSERT_EQ(s.backend.openedMicrophones.size(), 3);
        EXPECT_TRUE(s.backend.openedMicrophones[2]->running);
        EXPECT_EQ(s.backend.openedMicrophones[2]->id, QStringLiteral("usb"));
        c.stop();
    }
    {
        // No microphone at all: the recording goes on without its sound.
        Session s;
        s.backend.microphones.clear();
        CaptureSessionCoordinator c(s.backend, s.options());
        c.start();
        EXPECT_FALSE(c.hasMicrophone());
        s.frame(1, 1000 * ms);
        c.waitUntilQueuedSamplesWritten();
        // One written picture is enough for a finished movie, with or without sound.
        EXPECT_TRUE(c.stop().has_value());
    }
    {
        // A microphone that goes away mid-recording: pictures go on.
        Session s;
        CaptureSessionCoordinator c(s.backend, s.options());
        c.start();
        s.frame(1, 1000 * ms);
        // Losing the device must not end the recording, so the picture sent after it is expected
        // in the log too.
        s.backend.openedMicrophones[0]->lost();
        s.frame(2, 1033 * ms);
        c.waitUntilQueuedSamplesWritten();
        EXPECT_TRUE(c.stop().has_value());
        EXPECT_EQ(s.backend.writerLog->videoCounters, (QList<int>{1, 2}));
    }
    {
        // Without a microphone track nothing is switched.
        Session s;
        auto o = s.options();
        o.captureMicrophone = false;
        CaptureSessionCoordinator c(s.backend, o);
        c.switchMicrophone(QStringLiteral("default-mic"));
        EXPECT_TRUE(s.backend.openedMicrophones.isEmpty());
        EXPECT_FALSE(c.hasMicrophoneTrack());
    }
}

TEST(CaptureSession, StreamErrorsReachOnError)
{
    Session s;
    CaptureSessionCoordinator c(s.backend, s.options());
    QString seen;
    c.onError = [&](const Error& e) { seen = e.description(); };
    c.start();
    // The text is read on the next line without waiting, so the error has to reach onError before
    // didStop returns.
    s.backend.stream->didStop(Error(QStringLiteral("Selected window is no longer available")));
    EXPECT_EQ(seen, QStringLiteral("Selected window is no longer available"));
    s.backend.stream->failStart = true;
    Session t;
    t.backend.microphones = {QStringLiteral("m")};
    CaptureSessionCoordinator failing(t.backend, t.options());
    // The stream is made by the constructor, so the failure can only be arranged between
    // constructing and start().
    t.backend.stream->failStart = true;
    EXPECT_THROW(failing.start(), Error);
    // The microphone was already opened when the stream failed, so start() has to stop it again
    // before the error leaves.
    EXPECT_FALSE(t.backend.openedMicrophones[0]->running);
}

} // namespace
} // namespace quorvel
