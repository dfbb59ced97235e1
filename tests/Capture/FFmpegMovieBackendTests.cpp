// The re-encoder over FFmpeg's libraries, on small movies made in the test:
// what probing reads, whole re-encodes with their audio, skipping, odd
// sources, and cancelling at random points.
#include "QuorvelKit/Capture/CompressedVideoVerification.h"
#include "QuorvelKit/Capture/TranscodeCoordinator.h"
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"
#include "QuorvelKit/Platform/Linux/Proc/BootTimeClock.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"

#include "tests/Capture/MovieFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QRandomGenerator>

extern "C" {
#include <libavformat/avformat.h>
}

#include <atomic>

#include <thread>

namespace quorvel {
namespace {

using test::MovieSpec;

// Packs four characters with the first in the lowest byte, as FFmpeg stores codec tags: "hvc1"
// becomes 0x31637668. Going through quint8 keeps a negative char from spreading its sign over the
// upper bytes. The text must have at least four characters.
quint32 storedTag(const char* code)
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16
           | quint32(quint8(code[3])) << 24;
}

// The colour tags of a movie's first video stream, as its container holds them.
struct VideoColourTags {
    // Starting as unspecified means a file that can't be read gives no tags, and so can't pass for
    // a tagged one.
    int space = AVCOL_SPC_UNSPECIFIED;
    int primaries = AVCOL_PRI_UNSPECIFIED;
    int transfer = AVCOL_TRC_UNSPECIFIED;
    int range = AVCOL_RANGE_UNSPECIFIED;
};

// Reads the container with libavformat directly, so the check does not lean on the backend being
// tested.
VideoColourTags videoColourTags(const QString& path)
{
    VideoColourTags tags;
    // Must be null, so that avformat_open_input allocates the context. When opening fails it
    // leaves nothing to free, hence the plain return.
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return tags;
    if (avformat_find_stream_info(input, nullptr) >= 0) {
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0) {
            // Points into the opened file, so the four values are copied out before it is closed.
            const AVCodecParameters* video = input->streams[index]->codecpar;
            tags = {video->color_space, video->color_primaries, video->color_trc, video->color_range};
        }
    }
    avformat_close_input(&input);
    return tags;
}

// GoogleTest makes a new fixture for each test, so each has its own empty folder, removed at the
// end.
class FFmpegMovieTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT needs a function returning void. A failed write is therefore
    // reported here, and the caller still gets the path.
    QString movie(const char* name, const MovieSpec& spec)
    {
        const QString path = m_dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(test::writeMovie(path, spec));
        return path;
    }

    QStringList folder() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
    FFmpegMovieBackend m_backend;
    PosixMediaFileOps m_files;
    BootTimeClock m_clock;
    // Declared last because it is built from the three members above, which must exist before it
    // and outlive it.
    VideoCompressionEngine m_engine{m_backend, m_files, m_clock};
};

TEST_F(FFmpegMovieTest, ProbeReadsTracksRateSizeAndTag)
{
    // A spec without its own values gives 160 x 120 at 10 frames a second. The last two rows
    // differ only in the tag: both are HEVC, but the engine treats them differently, so probing
    // must tell them apart.
    const struct {
        const char* name;
        MovieSpec spec;
        int audio;
        const char* code;
    } cases[] = {
        {"silent.mov", {.audioTracks = 0}, 0, "mp4v"},
        {"one.mov", {.audioTracks = 1}, 1, "mp4v"},
        {"two.mov", {.width = 176, .height = 144, .framesPerSecond = 25, .frames = 25, .audioTracks = 2}, 2, "mp4v"},
        {"hvc1.mov", {.frames = 10, .videoEncoder = "libx265", .videoTag = "hvc1"}, 0, "hvc1"},
        {"hev1.mov", {.frames = 10, .videoEncoder = "libx265", .videoTag = "hev1"}, 0, "hev1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MovieProbe> probe = m_backend.probe(movie(c.name, c.spec));
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->videoTrackCount, 1);
        EXPECT_EQ(probe->audioTrackCount, c.audio);
        // Frames over rate: 25 / 25 or 10 / 10 is one second.
        EXPECT_NEAR(probe->durationSeconds, double(c.spec.frames) / c.spec.framesPerSecond, 0.05);
        EXPECT_EQ(probe->naturalSize, QSizeF(c.spec.width, c.spec.height));
        EXPECT_NEAR(probe->nominalFrameRate, c.spec.framesPerSecond, 0.01);
        EXPECT_GT(probe->estimatedDataRate, 0);
        EXPECT_EQ(probe->videoFormatTag, storedTag(c.code));
    }
    test::writeFile(m_dir.filePath("text.mov"), "not a movie at all");
    // Something that is no movie gives an empty result and not an exception.
    EXPECT_EQ(m_backend.probe(m_dir.filePath("text.mov")), std::nullopt);
    EXPECT_FALSE(m_backend.isPlayable(m_dir.filePath("text.mov")));
}

TEST_F(FFmpegMovieTest, ReencodeKeepsEveryAudioTrackAndPlays)
{
    for (int audio : {0, 2}) {
        SCOPED_TRACE(audio);
        // Empties the folder so that the second round gets the name "Clip 2.mov" again. This
        // removes the folder itself too, so it has to be made anew.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        const QString source = movie("Clip.mov", {.frames = 30, .audioTracks = audio, .videoBitRate = 3'000'000});
        // Kept to show that the source is byte for byte the same afterwards.
        const QByteArray before = test::readFile(source);
        QList<VideoCompressionProgress> progress;
        const MediaCompressionResult result = m_engine.compress(
            source, VideoCompressionPreset::smallest, 0,
            [&](const VideoCompressionProgress& p) { progress.append(p); });

        ASSERT_EQ(result.outcome, MediaCompressionOutcome::compressed);
        // The result goes beside the source under a numbered name and never takes the source's
        // place.
        EXPECT_EQ(result.outputURL, m_dir.filePath("Clip 2.mov"));
        EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip.mov"}));
        EXPECT_EQ(test::readFile(source), before);
        const std::optional<MovieProbe> out = m_backend.probe(result.outputURL);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->videoFormatTag, storedTag("hvc1"));
        EXPECT_EQ(out->audioTrackCount, audio);
        // 30 pictures at 10 a second last 3 s.
        EXPECT_NEAR(out->durationSeconds, 3, 0.25);
        EXPECT_TRUE(m_backend.isPlayable(result.outputURL));
        EXPECT_NO_THROW(verifyCompressedVideo(m_backend, result.outputURL, 3, audio));

        // The loop below leaves out two reports at each end, so at least five are needed for it to
        // check anything.
        ASSERT_GE(progress.size(), 5);
        EXPECT_EQ(progress.first(), VideoCompressionProgress(VideoCompressionStage::inspecting, 0));
        EXPECT_EQ(progress.last(), VideoCompressionProgress(VideoCompressionStage::done, 1));
        // Encoding fractions climb, one call per whole percent.
        double last = -1;
        // mid(2, size - 4) skips the first two and the last two reports; of 12 reports it looks at
        // the 8 in the middle.
        for (const VideoCompressionProgress& p : progress.mid(2, progress.size() - 4)) {
            EXPECT_EQ(p.stage, VideoCompressionStage::encoding);
            EXPECT_GT(p.fractionCompleted, last);
            last = p.fractionCompleted;
        }
    }
}

// The reader decodes ahead of the encoder on a thread of its own: every
// picture still reaches the movie once and in order (a source whose grey
// climbs frame by frame reads back climbing), beside its sound, and the
// source's colour tags are kept.
TEST_F(FFmpegMovieTest, ReencodeKeepsEveryPictureInOrderAndTheColourTags)
{
    // The grey climbs by 2 a picture from 16, so the last of the 90 has 16 + 89 * 2 = 194, still
    // inside the 16 to 235 of video luma.
    const MovieSpec spec{.framesPerSecond = 30, .frames = 90, .audioTracks = 1, .flatLumaStep = 2, .bt709 = true};
    const QString source = movie("Ramp.mov", spec);
    const QString output = m_dir.filePath(QStringLiteral("out.mov"));
    // Drives the coordinator without the engine, so the name of the output is the test's own
    // choice.
    TranscodeCoordinator coordinator(m_backend, source, output, {spec.width, spec.height, 500'000, 60, 30});
    coordinator.run(m_backend.probe(source)->durationSeconds, {});
    EXPECT_NO_THROW(verifyCompressedVideo(m_backend, output, 3, 1));

    ffmpeg::Input input;
    ASSERT_EQ(ffmpeg::openInput(output, nullptr, &input), 0);
    const int index = ffmpeg::firstVideoIndex(input.get());
    ASSERT_GE(index, 0);
    const AVCodecParameters* video = input->streams[index]->codecpar;
    EXPECT_EQ(video->codec_id, AV_CODEC_ID_HEVC);
    EXPECT_EQ(video->color_primaries, AVCOL_PRI_BT709);
    EXPECT_EQ(video->color_trc, AVCOL_TRC_BT709);
    EXPECT_EQ(video->color_space, AVCOL_SPC_BT709);
    ffmpeg::Codec decoder;
    ASSERT_EQ(ffmpeg::openDecoder(input->streams[index], &decoder), 0);
    const ffmpeg::Packet packet(av_packet_alloc());
    const ffmpeg::Frame frame(av_frame_alloc());
    QList<int> greys; // the middle pixel's luma, picture by picture
    // One packet may yield no picture or several, so this takes pictures until the decoder has
    // none ready.
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            // Rows may be padded, so the step from row to row is linesize and not the width.
            greys.append(frame->data[0][(frame->height / 2) * frame->linesize[0] + frame->width / 2]);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        // The movie also holds sound, whose packets must not go to the video decoder.
        if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            drain();
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, and it gives out the pictures it
    // held back for reordering. Without it the count below could fall short.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    // A lost or doubled picture shows here, before the values are compared one by one.
    ASSERT_EQ(greys.size(), spec.frames);
    // Neighbours are 2 apart and the tolerance is 1, so swapped pictures are caught: picture 10
    // must read 35 to 37, while picture 11 should read 38.
    for (qsizetype i = 0; i < greys.size(); ++i)
        EXPECT_NEAR(greys.at(i), 16 + int(i) * spec.flatLumaStep, 1) << "picture " << i;
}

TEST_F(FFmpegMovieTest, VideoStartingLateCountsProgressFromItsStart)
{
    // 20 pictures at 10 a second that begin at 10 s, so the video runs from 10 to 12 s.
    const QString source = movie("Late.mov", {.frames = 20, .audioTracks = 1, .videoStartSeconds = 10});
    TranscodeCoordinator coordinator(m_backend, source, m_dir.filePath("out.mov"), {160, 120, 500'000, 20, 10});
    EXPECT_NEAR(coordinator.startSeconds(), 10, 0.01);
    QList<double> fractions;
    coordinator.run(m_backend.probe(source)->durationSeconds,
                    [&](const VideoCompressionProgress& p) { fractions.append(p.fractionCompleted); });
    ASSERT_FALSE(fractions.isEmpty());
    // Were progress counted from zero, the first picture would already stand at a fraction above
    // 0.
    EXPECT_EQ(fractions.first(), 0);
    EXPECT_TRUE(m_backend.isPlayable(m_dir.filePath("out.mov")));
}

TEST_F(FFmpegMovieTest, SourcesTheEngineLeavesAlone)
{
    // A small 'hvc1' movie is already below any target; 'hev1' is re-encoded.
    const QString efficient = movie("Efficient.mov",
                                    {.frames = 10, .videoEncoder = "libx265", .videoTag = "hvc1", .videoBitRate = 100'000});
    EXPECT_EQ(m_engine.compress(efficient, VideoCompressionPreset::balanced, 0).outcome,
              MediaCompressionOutcome::skippedAlreadyEfficient);
    // Same encoder, length and bit rate as the movie above, so only the tag can make the outcome
    // differ.
    const QString other = movie("Other.mov", {.frames = 10, .videoEncoder = "libx265", .videoTag = "hev1", .videoBitRate = 100'000});
    EXPECT_NE(m_engine.compress(other, VideoCompressionPreset::balanced, 0).outcome,
              MediaCompressionOutcome::skippedAlreadyEfficient);

    test::writeFile(m_dir.filePath("Empty.mov"), {});
    test::writeFile(m_dir.filePath("Text.mov"), "not a movie at all");
    // A file of no bytes and one of plain text fail in the same way, and the failure names the
    // file without its folder.
    for (const char* name : {"Empty.mov", "Text.mov"}) {
        try {
            m_engine.compress(m_dir.filePath(name), VideoCompressionPreset::balanced, 0);
            ADD_FAILURE() << name;
        } catch (const MediaCompressionFailure& f) {
            EXPECT_EQ(f.kind(), MediaCompressionFailure::Kind::unreadableSource);
            EXPECT_EQ(f.text(), QString::fromUtf8(name));
        }
    }
}

// Cancelling from the progress callback at a random fraction, or from another
// thread at a random moment, always ends cleanly: cancelled (or finished, when
// the cancel came after the encode), the source intact, no work file left.
TEST_F(FFmpegMovieTest, CancelAtRandomPointsLeavesNothingBehind)
{
    const QString source = movie("Clip.mov", {.framesPerSecond = 30, .frames = 60, .audioTracks = 1});
    const QByteArray before = test::readFile(source);
    // Seeded anew on every run, so repeated runs cancel at different points.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The thread below takes a copy, so this relies on copies of a token sharing one state.
        CancellationToken token;
        // Below 0.95, while the last picture reports about 0.98, so in the callback rounds the
        // cancel is sure to come before the encode ends.
        const double at = random.bounded(0.95); // the last of 60 pictures starts at 59/60 of the length
        // Rounds 0, 2 and 4 cancel from the callback, rounds 1, 3 and 5 from the thread.
        const bool fromThread = round % 2 == 1;
        std::thread canceller;
        if (fromThread) {
            // Up to 0.2 s, which may fall before, during or after the encode.
            const int delayUs = int(random.bounded(200'000));
            canceller = std::thread([token, delayUs] {
                std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
                token.cancel();
            });
        }
        try {
            const MediaCompressionResult result = m_engine.compress(
                source, VideoCompressionPreset::balanced, 0,
                [&](const VideoCompressionProgress& p) {
                    if (!fromThread && p.stage == VideoCompressionStage::encoding && p.fractionCompleted >= at)
                        token.cancel();
                },
                token);
            // Only the thread can come too late. In the callback rounds a finished movie means
            // that the cancel was ignored.
            EXPECT_TRUE(fromThread) << "finished although cancelled at " << at;
            // A finished movie is a proper result; removing it lets the folder check below serve
            // both endings.
            QFile::remove(result.outputURL);
        } catch (const MediaCompressionFailure& f) {
            EXPECT_EQ(f.kind(), MediaCompressionFailure::Kind::cancelled) << f.what();
        }
        // Destroying a thread that has not been joined ends the program, so this is done whichever
        // way the run ended.
        if (canceller.joinable())
            canceller.join();
        EXPECT_EQ(folder(), QStringList{"Clip.mov"});
        EXPECT_EQ(test::readFile(source), before);
    }
}

// The time limit on a real encode, with a clock that jumps past it once the
// encode has begun: the run stops, and nothing is left behind.
TEST_F(FFmpegMovieTest, TimeLimitStopsARealEncode)
{
    class JumpingClock final : public ContinuousClock {
    public:
        // Atomic, because the engine may read the clock on another thread than the one that runs
        // the progress callback.
        std::atomic_bool jumped{false};
        double nowSeconds() const override { return jumped ? 1e6 : 100; }
    } clock;
    // An engine of its own, as the fixture's one uses the real clock. The local clock is declared
    // first and so outlives it.
    VideoCompressionEngine engine(m_backend, m_files, clock);
    const QString source = movie("Clip.mov", {.framesPerSecond = 30, .frames = 60, .audioTracks = 1});
    try {
        engine.compress(source, VideoCompressionPreset::balanced, 0, [&](const VideoCompressionProgress& p) {
            // Waits for the encode to pass a fifth of the movie, so the limit is met in mid-encode
            // and not before it begins.
            if (p.stage == VideoCompressionStage::encoding && p.fractionCompleted > 0.2)
                clock.jumped = true;
        });
        ADD_FAILURE() << "finished past its time limit";
    } catch (const MediaCompressionFailure& f) {
        // Running out of time is told apart from a cancel by the caller, though both stop the
        // encode early.
        EXPECT_EQ(f.kind(), MediaCompressionFailure::Kind::timedOut) << f.what();
    }
    EXPECT_EQ(folder(), QStringList{"Clip.mov"});
}

TEST_F(FFmpegMovieTest, TrimmedMP4HoldsTheRangeFromTheKeyFrameBefore)
{
    MovieSpec spec;
    spec.frames = 50; // 5 s at 10 frames a second
    const QString source = movie("long.mov", spec);
    const QString output = m_dir.filePath(QStringLiteral("range.mp4"));
    QList<double> reports;
    // The range is 3.25 - 1.25 = 2 s. With a picture every 0.1 s neither end falls on the start of
    // a picture, hence the tolerance of one frame below; the tiny extra is for rounding.
    ASSERT_TRUE(m_backend.exportTrimmedMP4(source, output, 1.25, 3.25, [&](double f) { reports.append(f); },
                                           [] { return false; }));
    const std::optional<MovieProbe> probe = m_backend.probe(output);
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(probe->videoTrackCount, 1);
    EXPECT_NEAR(probe->durationSeconds, 2.0, 0.1 + 1e-6) << "within a frame";
    EXPECT_EQ(probe->naturalSize, QSizeF(160, 120));
    EXPECT_TRUE(m_backend.isPlayable(output));
    ASSERT_FALSE(reports.isEmpty());
    // The last report must be exactly the whole, so that a progress bar fills up.
    EXPECT_DOUBLE_EQ(reports.last(), 1.0);

    // A recording's colour tags stay on its export.
    spec.bt709 = true;
    const QString tagged = movie("tagged.mov", spec);
    const QString exported = m_dir.filePath(QStringLiteral("tagged.mp4"));
    // An empty progress callback is allowed.
    ASSERT_TRUE(m_backend.exportTrimmedMP4(tagged, exported, 0.5, 2.5, {}, [] { return false; }));
    const VideoColourTags tags = videoColourTags(exported);
    EXPECT_EQ(tags.space, AVCOL_SPC_BT709);
    EXPECT_EQ(tags.primaries, AVCOL_PRI_BT709);
    EXPECT_EQ(tags.transfer, AVCOL_TRC_BT709);
    // The MPEG range is the limited one, with luma from 16 to 235. Losing this tag could make a
    // player show the blacks and whites wrongly.
    EXPECT_EQ(tags.range, AVCOL_RANGE_MPEG);

    // A stop gives up; a source that is no movie says so.
    EXPECT_FALSE(m_backend.exportTrimmedMP4(source, m_dir.filePath(QStringLiteral("stopped.mp4")), 0, 5, {},
                                            [] { return true; }));
    QFile text(m_dir.filePath(QStringLiteral("notes.mov")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a movie");
    // Closing writes the buffered text to disk before the exporter opens the file.
    text.close();
    EXPECT_THROW(m_backend.exportTrimmedMP4(text.fileName(), m_dir.filePath(QStringLiteral("x.mp4")), 0, 1, {},
                                            [] { return false; }),
                 Error);
}

TEST(GifFrameCount, TenFramesASecondOfTheRangeAndAtLeastTwoTenths)
{
    // Ten a second, rounded down: 5.37 s is 53.7 tenths and gives 53, 0.29 s gives 2 and 0.3 s
    // gives 3. The range from 1.0 to 6.3 is just 53 tenths, so a rounding error must not cost a
    // frame. Ranges that are too short, or end before they start, give 2.
    const struct {
        double start, end;
        int frames;
    } cases[] = {{0.0, 5.37, 53}, {1.0, 6.3, 53}, {2.0, 2.2, 2}, {2.0, 2.05, 2}, {3.0, 1.0, 2}, {0.0, 0.29, 2}, {0.0, 0.3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(MovieMediaBackend::gifFrameCount(c.start, c.end), c.frames) << c.start << " to " << c.end;
}

TEST_F(FFmpegMovieTest, AnimatedGifHoldsTenFramesASecondOfTheRangeAndRepeats)
{
    MovieSpec spec;
    spec.frames = 70; // 7 s at 10 frames a second
    const QString source = movie("long.mov", spec);
    // The first range is 5.37 s, so 53 frames; its limit of 1280 does not enlarge the picture. The
    // second is 0.1 s, raised to 2 frames, and 160 x 120 shrinks to 100 x 75. In the third, 6.85
    // and 6.95 s lie inside the 7 s movie and 7.05 s does not, so 2 frames remain of the 21 that
    // 2.15 s would give.
    const struct {
        const char* name;
        double start, end;
        int longest;
        int frames;
        QSize size;
    } cases[] = {
        {"range.gif", 0.5, 5.87, 1280, 53, QSize(160, 120)},
        {"short.gif", 1.0, 1.1, 100, 2, QSize(100, 75)},
        {"tail.gif", 6.85, 9.0, 1280, 2, QSize(160, 120)}, // the moments after the end are left out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = m_dir.filePath(QString::fromUtf8(c.name));
        QList<double> reports;
        ASSERT_TRUE(m_backend.exportAnimatedGIF(source, output, c.start, c.end, c.longest,
                                                [&](double f) { reports.append(f); }, [] { return false; }));
        QImageReader reader(output);
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.imageCount(), c.frames);
        // Qt's reader gives -1 for an animation that loops without end.
        EXPECT_EQ(reader.loopCount(), -1) << "repeats forever";
        EXPECT_EQ(reader.size(), c.size);
        // The delay is in milliseconds: 100 for each frame is ten frames a second.
        EXPECT_EQ(reader.nextImageDelay(), 100);
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_DOUBLE_EQ(reports.last(), 1.0);
    }

    // A stop gives up; a source that is no movie says so.
    EXPECT_FALSE(m_backend.exportAnimatedGIF(source, m_dir.filePath(QStringLiteral("stopped.gif")), 0, 5, 1280, {},
                                             [] { return true; }));
    // A stop returns false, while a source that can't be read throws, so callers can tell the two
    // apart.
    test::writeFile(m_dir.filePath("notes.mov"), "not a movie");
    EXPECT_THROW(m_backend.exportAnimatedGIF(m_dir.filePath(QStringLiteral("notes.mov")),
                                             m_dir.filePath(QStringLiteral("x.gif")), 0, 1, 1280, {}, [] { return false; }),
                 Error);
}

} // namespace
} // namespace quorvel
