// The re-encoder's rules as pure values: bit rates, skipping, sizes, key
// frames, who wins, names, progress steps and the texts the user reads.
#include "QuorvelKit/Capture/TranscodeCoordinator.h"
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>

namespace quorvel {
namespace {

// Packs four characters with the first in the lowest byte, so "hvc1" becomes 0x31637668. The cast
// to quint8 comes before the widening because a plain char may be signed, and a negative one would
// fill the upper bits with ones. The argument must offer at least four readable bytes.
constexpr quint32 fourCharacterCode(const char* code)
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16
           | quint32(quint8(code[3])) << 24;
}

// Builds an inspection result directly, so a case depends on its own numbers and not on inspect().
// The length can stay at 60 seconds because the bit rate is given and need not be derived from a
// file size.
SourceInspection source(int width, int height, double fps, double bitRate, bool hevc = false)
{
    SourceInspection s;
    s.durationSeconds = 60;
    s.width = width;
    s.height = height;
    s.frameRate = fps;
    s.bitRate = bitRate;
    s.isHEVC = hevc;
    return s;
}

TEST(VideoCompressionRules, TargetBitRateFollowsPresetFloorAndBounds)
{
    // The expectations fit shares of the source rate: 0.5 for balanced, 0.3 for smallest and 0.75
    // for maximumQuality. A floor that grows with pixels per second can lift the result: 2880 ×
    // 1800 × 60 × 0.045 = 13,996,800, above 0.3 × 30,000,000. The source rate caps that floor, but
    // the absolute minimum of 500,000 may exceed the source, as the 300,000 row shows.
    const struct {
        SourceInspection source;
        VideoCompressionPreset preset;
        qint64 expected;
    } cases[] = {
        {source(1920, 1080, 60, 20'000'000), VideoCompressionPreset::balanced, 10'000'000},
        {source(2880, 1800, 60, 30'000'000), VideoCompressionPreset::smallest, 13'996'800}, // the floor beats 9,000,000
        {source(1280, 720, 30, 300'000), VideoCompressionPreset::balanced, 500'000},       // above the source itself
        {source(1920, 1080, 60, 5'000'000), VideoCompressionPreset::balanced, 5'000'000},  // floor capped by the source
        {source(1920, 1080, 60, 20'000'000), VideoCompressionPreset::maximumQuality, 15'000'000},
        // Unknown rates: 8,000,000 b/s and 30 frames per second stand in.
        {source(1280, 720, 0, 0), VideoCompressionPreset::smallest, 2'400'000},
        {source(1280, 720, 0, test::nan), VideoCompressionPreset::balanced, 4'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.width);
        EXPECT_EQ(VideoCompressionEngine::targetBitRate(c.source, c.preset), c.expected);
    }
}

TEST(VideoCompressionRules, OnlyEfficientHvc1SourcesAreSkipped)
{
    // An HEVC source is skipped when target × 1.05 reaches its own rate. In the first row half the
    // rate would be 2,500,000, but the floor lifts the target to the full 5,000,000, so encoding
    // again would gain nothing. In the last row 525,000 falls short of 530,000.
    const struct {
        SourceInspection source;
        bool skipped;
    } cases[] = {
        {source(1920, 1080, 60, 5'000'000, true), true},    // 5,250,000 >= 5,000,000
        {source(1920, 1080, 60, 20'000'000, true), false},  // 10,500,000 < 20,000,000
        {source(1920, 1080, 60, 5'000'000, false), false},  // another codec is never skipped
        {source(640, 480, 30, 520'000, true), true},        // 500,000 × 1.05 = 525,000
        {source(640, 480, 30, 530'000, true), false},
    };
    for (const auto& c : cases) {
        // The target comes from targetBitRate() rather than from the table, so a change to the
        // preset's share or floor also moves the limit for skipping.
        const qint64 target = VideoCompressionEngine::targetBitRate(c.source, VideoCompressionPreset::balanced);
        EXPECT_EQ(VideoCompressionEngine::isAlreadyEfficient(c.source, target), c.skipped) << c.source.bitRate;
    }
}

TEST(VideoCompressionRules, InspectionRoundsSidesAndReadsTheTag)
{
    MovieProbe probe;
    probe.videoTrackCount = 1;
    probe.audioTrackCount = 2;
    probe.durationSeconds = 10;
    probe.naturalSize = QSizeF(1919.5, 1079.4);
    probe.nominalFrameRate = 59.94;
    probe.estimatedDataRate = 0; // falls back to size × 8 ÷ duration
    probe.videoFormatTag = fourCharacterCode("hvc1");
    // The probe's own data rate is 0, so the size passed here decides: 12,500,000 bytes × 8 ÷ 10 s
    // gives the 10,000,000 expected below.
    const SourceInspection s = VideoCompressionEngine::inspect(probe, QStringLiteral("Clip.mov"), 12'500'000);
    EXPECT_EQ(s.width, 1920);
    // Sides are rounded to the nearest whole number first and then lowered to an even one: 1919.5
    // becomes 1920, while 1079.4 becomes 1079 and then 1078. Dropping the fraction first would
    // turn the width into 1918.
    EXPECT_EQ(s.height, 1078);
    EXPECT_DOUBLE_EQ(s.frameRate, 59.94);
    EXPECT_DOUBLE_EQ(s.bitRate, 10'000'000);
    EXPECT_TRUE(s.isHEVC);
    EXPECT_EQ(s.audioTrackCount, 2);

    // Small sides are lifted to 64, so 50 × 40 becomes 64 × 64. A frame rate of 0, NaN or infinity
    // comes out as 0, the mark for an unknown rate, for which encodeSettings() uses 30. The tag
    // "muxa" has to count as HEVC just as "hvc1" does.
    const struct {
        QSizeF size;
        const char* code;
        double rate;
        int width, height;
        bool hevc;
        double frameRate;
    } cases[] = {
        {{50, 40}, "hev1", 30, 64, 64, false, 30},  // 'hev1' is HEVC but not the tag others play
        {{1919, 1081}, "muxa", 0, 1918, 1080, true, 0},
        {{64.4, 65}, "avc1", test::nan, 64, 64, false, 0},
        {{640, 480}, "mp4v", INFINITY, 640, 480, false, 0},
    };
    // The one probe is changed in place, so its track counts and its duration of 10 seconds carry
    // over and keep each row acceptable to inspect().
    for (const auto& c : cases) {
        probe.naturalSize = c.size;
        probe.videoFormatTag = fourCharacterCode(c.code);
        probe.nominalFrameRate = c.rate;
        const SourceInspection i = VideoCompressionEngine::inspect(probe, QStringLiteral("Clip.mov"), 1000);
        EXPECT_EQ(i.width, c.width) << c.code;
        EXPECT_EQ(i.height, c.height) << c.code;
        EXPECT_EQ(i.isHEVC, c.hevc) << c.code;
        EXPECT_EQ(i.frameRate, c.frameRate) << c.code;
    }
}

TEST(VideoCompressionRules, InspectionFailuresNameTheirReason)
{
    MovieProbe good;
    good.videoTrackCount = 1;
    good.durationSeconds = 5;
    good.naturalSize = QSizeF(640, 480);
    // Copies the good probe before changing it, so each row built with it has one flaw and no row
    // affects the next. The result is wrapped in an optional because the table also holds a
    // missing probe, the nullopt of the first row.
    const auto with = [&](auto change) {
        MovieProbe p = good;
        change(p);
        return std::optional<MovieProbe>(p);
    };
    const struct {
        std::optional<MovieProbe> probe;
        MediaCompressionFailure::Kind kind;
        QString reason;
    } cases[] = {
        {std::nullopt, MediaCompressionFailure::Kind::unreadableSource, "Clip.mov"},
        {with([](MovieProbe& p) { p.videoTrackCount = 0; }), MediaCompressionFailure::Kind::unsupportedSource,
         "it has no video track."},
        {with([](MovieProbe& p) { p.durationSeconds = 0; }), MediaCompressionFailure::Kind::unsupportedSource,
         "its duration could not be determined."},
        {with([](MovieProbe& p) { p.durationSeconds = INFINITY; }), MediaCompressionFailure::Kind::unsupportedSource,
         "its duration could not be determined."},
        {with([](MovieProbe& p) { p.naturalSize.reset(); }), MediaCompressionFailure::Kind::unsupportedSource,
         "its video track has no usable dimensions."},
        {with([](MovieProbe& p) { p.naturalSize = QSizeF(640, 0); }), MediaCompressionFailure::Kind::unsupportedSource,
         "its video track has no usable dimensions."},
        {with([](MovieProbe& p) { p.naturalSize = QSizeF(INFINITY, 480); }),
         MediaCompressionFailure::Kind::unsupportedSource, "its video track has no usable dimensions."},
    };
    for (const auto& c : cases) {
        try {
            VideoCompressionEngine::inspect(c.probe, QStringLiteral("Clip.mov"), 1000);
            // Reached when inspect() returns normally. Without this line a wrongly accepted source
            // would pass the test, since the other checks stand in the catch block.
            ADD_FAILURE() << "accepted a source that fails with " << c.reason.toStdString();
        } catch (const MediaCompressionFailure& failure) {
            EXPECT_EQ(failure.kind(), c.kind);
            // For an unreadable source text() is the file name, for an unsupported one the reason;
            // the sentence around it comes from description().
            EXPECT_EQ(failure.text(), c.reason);
        }
    }
}

TEST(VideoCompressionRules, KeyFramesEveryTwoSecondsOfNominalRate)
{
    // The frame rate is rounded to a whole number of at least 1, and the key frame interval is
    // twice that: 29.97 gives 30 and 60, while 0.4 would round to 0 and is lifted to 1, giving 2.
    const struct {
        double fps;
        int expected;
        int interval;
    } cases[] = {
        {60, 60, 120},
        {29.97, 30, 60},
        {0.4, 1, 2},
        {0, 30, 60}, // an unknown rate keys as at 30 frames a second, as the bit rate was worked out
    };
    for (const auto& c : cases) {
        const VideoEncodeSettings s = VideoCompressionEngine::encodeSettings(source(1280, 720, c.fps, 4e6), 2'000'000);
        // The interval stands before the frame rate in this initializer. Both are plain integers,
        // so swapping them would still compile.
        EXPECT_EQ(s, (VideoEncodeSettings{1280, 720, 2'000'000, c.interval, c.expected})) << c.fps;
    }
}

TEST(VideoCompressionRules, NewFileWinsOnlyBelowTheClampedSaving)
{
    // The new file must be strictly smaller than (1 − m) × 1000 bytes, with m held between 0 and
    // 0.5. For 0.1 the limit is 900, so 899 wins and 900 loses. NaN needs care, since a plain
    // less-than against it is false and would turn down even 10 bytes.
    const struct {
        qint64 newBytes;
        double minimum;
        bool wins;
    } cases[] = {
        {490, 0.8, true},   // 0.8 acts as 0.5: 49 % wins
        {500, 0.8, false},  // exactly (1 − m) × size does not
        {999, -1, true},    // a negative saving acts as 0
        {1000, 0, false},
        {899, 0.1, true},
        {900, 0.1, false},
        {0, 0, false},      // an empty file never wins
        {10, test::nan, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoCompressionEngine::newFileWins(c.newBytes, 1000, c.minimum), c.wins) << c.newBytes << " " << c.minimum;
}

TEST(VideoCompressionRules, DestinationTakesTheNextFreeNumber)
{
    QTemporaryDir dir;
    const auto touch = [&](const char* name) { test::writeFile(dir.filePath(QString::fromUtf8(name)), "x"); };
    touch("Clip.mov");
    // Numbering starts at 2, the plain name counting as the first. The call returns a path without
    // creating the file, so the test has to occupy each name itself before the next one is
    // offered.
    EXPECT_EQ(MediaCompressionPaths::uniqueDestinationURL(dir.path(), "Clip", "mov"), dir.filePath("Clip 2.mov"));
    touch("Clip 2.mov");
    EXPECT_EQ(MediaCompressionPaths::uniqueDestinationURL(dir.path(), "Clip", "mov"), dir.filePath("Clip 3.mov"));
    // A dangling link holds its name as well.
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("Clip 3.mov")));
    // The link's target was never created, so a check that follows links would call "Clip 3.mov"
    // free.
    EXPECT_EQ(MediaCompressionPaths::uniqueDestinationURL(dir.path(), "Clip", "mov"), dir.filePath("Clip 4.mov"));
    EXPECT_EQ(MediaCompressionPaths::uniqueDestinationURL(dir.path(), "Other", "mov"), dir.filePath("Other.mov"));
    EXPECT_EQ(MediaCompressionPaths::fileSize(dir.filePath("Clip.mov")), 1);
    // A missing file and a directory both count as 0 bytes, the size that newFileWins() refuses.
    EXPECT_EQ(MediaCompressionPaths::fileSize(dir.filePath("missing.mov")), 0);
    EXPECT_EQ(MediaCompressionPaths::fileSize(dir.path()), 0);
}

TEST(VideoCompressionRules, FailureTextsAndStages)
{
    // The reasons carry their own full stop, and description() adds none after them.
    EXPECT_EQ(MediaCompressionFailure::unreadableSource("Clip.mov").description(),
              "\"Clip.mov\" could not be read as a media file.");
    EXPECT_EQ(MediaCompressionFailure::unsupportedSource("it has no video track.").description(),
              "This file was left alone: it has no video track.");
    EXPECT_EQ(MediaCompressionFailure::encodeFailed("x.").description(), "Compression failed: x.");
    EXPECT_EQ(MediaCompressionFailure::outputInvalid("y.").description(),
              "The compressed file failed verification and was discarded: y.");
    EXPECT_EQ(MediaCompressionFailure::timedOut().description(),
              "Compression did not finish in time and was abandoned. The original is untouched.");
    EXPECT_EQ(MediaCompressionFailure::cancelled().description(), "Compression was cancelled.");

    EXPECT_EQ(rawValue(VideoCompressionStage::inspecting), "Inspecting recording");
    EXPECT_EQ(rawValue(VideoCompressionStage::encoding), "Compressing");
    EXPECT_EQ(fromRaw<VideoCompressionStage>(u"Verifying output"), VideoCompressionStage::verifying);
    // The lookup goes by the displayed text and not by the enumerator's name, so "done" finds no
    // stage.
    EXPECT_EQ(fromRaw<VideoCompressionStage>(u"done"), std::nullopt);
    // The constructor holds the fraction between 0 and 1. NaN has a case of its own because its
    // comparisons are false and it could slip through an ordinary clamp.
    EXPECT_EQ(VideoCompressionProgress(VideoCompressionStage::done, test::nan).fractionCompleted, 0);
    EXPECT_EQ(VideoCompressionProgress(VideoCompressionStage::done, 1.5).fractionCompleted, 1);
    EXPECT_EQ(VideoCompressionProgress(VideoCompressionStage::done, -1).fractionCompleted, 0);
}

TEST(VideoCompressionRules, ProgressOnlyOnWholePercentChanges)
{
    QList<double> seen;
    ProgressReporter reporter([&](const VideoCompressionProgress& p) {
        EXPECT_EQ(p.stage, VideoCompressionStage::encoding);
        seen.append(p.fractionCompleted);
    });
    // The percentage is cut, not rounded, and a report goes out when it changes. −1.0 is held to 0
    // and reported; 0.0, 0.004 and 0.005 remain at 0 %; 0.019 stays at 1 %; 0.999 is 99 %, so 1.0
    // is still a change; 1.2 is held to 100 %. The reported value keeps its fraction, hence 0.999
    // and not 0.99.
    for (double elapsed : {-1.0, 0.0, 0.004, 0.005, 0.01, 0.019, 0.5, 0.999, 1.0, 1.2})
        reporter.videoFrameRead(elapsed, 1.0);
    reporter.videoFrameRead(0.3, 0.0); // no duration: nothing to tell
    EXPECT_EQ(seen, (QList<double>{0.0, 0.01, 0.5, 0.999, 1.0}));
}

TEST(VideoCompressionRules, TimeLimitIsFourTimesTheLengthAndAtLeastAMinute)
{
    // Four times 15 is exactly 60, so the minimum governs up to there: 5 seconds would give 20 and
    // are lifted to 60. An unknown length, NaN, gets the minimum too, so a limit still applies.
    EXPECT_EQ(transcodeTimeLimitSeconds(5), 60);
    EXPECT_EQ(transcodeTimeLimitSeconds(15), 60);
    EXPECT_EQ(transcodeTimeLimitSeconds(1800), 7200);
    EXPECT_EQ(transcodeTimeLimitSeconds(test::nan), 60);
}

} // namespace
} // namespace quorvel
