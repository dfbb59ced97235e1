// The recorder's value types, the level meter, and the frame-size and encoder
// rules of the capture session.
#include "QuorvelKit/Capture/AudioLevelMeter.h"
#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Capture/RecordingQuality.h"
#include "QuorvelKit/Capture/RecordingSourceOptions.h"
#include "QuorvelKit/Capture/RecordingState.h"
#include "QuorvelKit/Capture/RecordingTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quorvel {
namespace {

// Checks the recorder's fixed rules by running small tables of inputs against free functions and
// static members, with no capture session started. The rows pin the edges as well as the ordinary
// cases: floors, caps, even sizes, exact title matching, and an absent value against an empty one.
// A helper that turns floats into raw bytes feeds both level tests. The tests share no state, so
// they can run in any order.
TEST(RecordingQuality, CasesRawValuesAndRates)
{
    EXPECT_EQ(allCases<RecordingQuality>(),
              (QList<RecordingQuality>{RecordingQuality::ultra, RecordingQuality::high, RecordingQuality::standard}));
    const struct {
        RecordingQuality quality;
        const char* raw;
        const char* shortName;
        int fps;
        double scale;
    } rows[] = {
        {RecordingQuality::ultra, "Ultra (Native 4K / 60 FPS)", "4K (60 FPS)", 60, 1.0},
        {RecordingQuality::high, "High (1080p / 60 FPS)", "1080p (60 FPS)", 60, 0.75},
        {RecordingQuality::standard, "Standard (720p / 30 FPS)", "720p (30 FPS)", 30, 0.5},
    };
    // Each title is checked in both directions, so a title written out reads back as the same
    // quality. The scales 1.0, 0.75 and 0.5 are exact in binary, so plain equality is enough for
    // the doubles.
    for (const auto& r : rows) {
        EXPECT_EQ(rawValue(r.quality), QString::fromUtf8(r.raw));
        EXPECT_EQ(fromRaw<RecordingQuality>(QString::fromUtf8(r.raw)), r.quality);
        EXPECT_EQ(shortName(r.quality), QString::fromUtf8(r.shortName));
        EXPECT_EQ(fps(r.quality), r.fps);
        EXPECT_EQ(scaleFactor(r.quality), r.scale);
    }
    // Only the full titles are raw values.
    for (const char* raw : {"high", "ultra", "", "High (1080p / 60 FPS) "})
        EXPECT_FALSE(fromRaw<RecordingQuality>(QString::fromUtf8(raw)).has_value()) << raw;
}

TEST(RecordingQuality, BitRates)
{
    // The rows fit 5, 3 and 2 bits per pixel for ultra, high and standard, with floors of 14, 7
    // and 2.5 million. 2560 x 1600 is 4096000 pixels, which gives 20480000, 12288000 and 8192000.
    // At 1920 x 1080 only standard clears its floor: 2073600 x 2 = 4147200. Zero and negative
    // sizes get the floors.
    const struct {
        qint64 w, h, ultra, high, standard;
    } rows[] = {
        {0, 0, 14000000, 7000000, 2500000},
        {1920, 1080, 14000000, 7000000, 4147200},
        {2560, 1600, 20480000, 12288000, 8192000},
        {1280, 720, 14000000, 7000000, 2500000},
        {3840, 2160, 41472000, 24883200, 16588800},
        {-5, 100, 14000000, 7000000, 2500000},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(calculateBitRate(RecordingQuality::ultra, r.w, r.h), r.ultra) << r.w << "x" << r.h;
        EXPECT_EQ(calculateBitRate(RecordingQuality::high, r.w, r.h), r.high) << r.w << "x" << r.h;
        EXPECT_EQ(calculateBitRate(RecordingQuality::standard, r.w, r.h), r.standard) << r.w << "x" << r.h;
    }
}

TEST(RecorderValues, EqualityOfStatesTargetsAndOptions)
{
    EXPECT_NE(RecordingState::recording(1.0), RecordingState::paused(1.0));
    EXPECT_NE(RecordingState::countdown(3), RecordingState::countdown(2));
    EXPECT_EQ(RecordingState::completed(QStringLiteral("/a.mov")), RecordingState::completed(QStringLiteral("/a.mov")));
    // NaN is unequal to itself, and that carries through to the state holding it.
    EXPECT_NE(RecordingState::compressing(std::nan("")), RecordingState::compressing(std::nan("")));
    EXPECT_EQ(RecordingState(), RecordingState::idle());

    // An area with no display given is a different target from the same area on display 0, so 0
    // can't serve as "unset".
    EXPECT_NE(RecordingTarget::customArea(QRectF(0, 0, 10, 10)), RecordingTarget::customArea(QRectF(0, 0, 10, 10), 0));
    EXPECT_NE(RecordingTarget::display(1, QStringLiteral("A")), RecordingTarget::display(1, QStringLiteral("B")));
    EXPECT_EQ(RecordingTarget(), RecordingTarget::fullDisplay());

    const WindowOption absent{7, QStringLiteral("T"), QStringLiteral("App"), std::nullopt};
    const WindowOption empty{7, QStringLiteral("T"), QStringLiteral("App"), QString()};
    // A missing last field and an empty string count as two values, and the hash keeps them apart
    // as well.
    EXPECT_NE(absent, empty);
    EXPECT_NE(qHash(absent), qHash(empty));
    EXPECT_EQ(qHash(MicrophoneOption{QStringLiteral("m"), QStringLiteral("Mic"), true}),
              qHash(MicrophoneOption{QStringLiteral("m"), QStringLiteral("Mic"), true}));
}

QByteArray floats(std::vector<float> values)
{
    // The byte array copies the samples, so it stays valid after the vector passed in is gone.
    return QByteArray(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(float)));
}

TEST(AudioLevelMeter, Levels)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A steady 0.1 reads as 0.5, a factor of five; 0.3 would then give 1.5 and is capped at 1. One
    // NaN or infinity among good samples turns the whole level to 0 instead of spreading into the
    // result.
    const struct {
        const char* name;
        std::optional<QByteArray> data;
        float level;
    } rows[] = {
        {"no data", std::nullopt, 0.0f},
        {"under 4 bytes", QByteArray(3, '\x7f'), 0.0f},
        {"silence", floats(std::vector<float>(256, 0.0f)), 0.0f},
        {"constant 0.1", floats(std::vector<float>(256, 0.1f)), 0.5f},
        {"constant 0.3, capped", floats(std::vector<float>(256, 0.3f)), 1.0f},
        {"a NaN", floats({0.1f, nan, 0.1f}), 0.0f},
        {"an infinity", floats({0.1f, inf}), 0.0f},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(audioLevel(r.data), r.level, 1e-5f) << r.name;
}

TEST(AudioLevelMeter, SamplesEvenlyByByteLength)
{
    // Values that count only where the stride lands: the level tells which were read.
    const struct {
        int bytes;
        int stride;
    } rows[] = {{512, 1}, {4096, 8}, {1500, 2}, {516, 1}};
    // The stride is the byte length divided by 512, rounded down: 4096 gives 8, 1500 gives 2 and
    // 516 gives 1. A read between the strides would take in a zero and pull the level under 0.5.
    for (const auto& r : rows) {
        std::vector<float> values(size_t(r.bytes / 4), 0.0f);
        for (size_t i = 0; i < values.size(); i += size_t(r.stride))
            values[i] = 0.1f;
        QByteArray data = floats(values);
        data.resize(r.bytes);
        EXPECT_NEAR(audioLevel(data), 0.5f, 1e-5f) << r.bytes;
    }
}

TEST(CaptureSessionCoordinator, OutputSizeRules)
{
    // Each side is scaled, rounded up, made even by rounding down, and kept between 64 and 32768.
    // So 100.2 becomes 101 and then 100, while NaN takes the lower bound.
    const struct {
        double w, h, scale;
        int ow, oh;
    } rows[] = {
        {20, 10, 1.0, 64, 64},         // small areas grow to 64
        {1512, 982, 1.5, 2268, 1472},  // 1473 rounds down to even
        {1920, 1080, 1.0, 1920, 1080},
        {100.2, 99.9, 1.0, 100, 100},  // ceiling, then even
        {std::nan(""), 1e12, 1.0, 64, 32768},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CaptureSessionCoordinator::outputSize(QSizeF(r.w, r.h), r.scale), QSize(r.ow, r.oh))
            << r.w << "x" << r.h;
}

TEST(CaptureSessionCoordinator, VideoSettings)
{
    const auto h264 = CaptureSessionCoordinator::videoSettings(RecordingCodec::h264, 1280, 720, 7000000, 60);
    // H.264 keeps the rate it is given. The 120 is the key frame interval, two seconds' worth of
    // frames at 60 per second.
    EXPECT_EQ(h264, (VideoEncoderSettings{RecordingCodec::h264, 1280, 720, 7000000, 120, 60}));
    // HEVC gets 60 percent of the rate: 7000000 becomes 4200000.
    EXPECT_EQ(CaptureSessionCoordinator::videoSettings(RecordingCodec::hevc, 64, 64, 7000000, 30).averageBitRate,
              4200000);
    // 60 percent of 600000 is 360000, so the floor of 500000 applies.
    EXPECT_EQ(CaptureSessionCoordinator::videoSettings(RecordingCodec::hevc, 64, 64, 600000, 30).averageBitRate,
              500000);
    EXPECT_EQ(CaptureSessionCoordinator::videoSettings(RecordingCodec::hevc, 64, 64, 600000, 30).maxKeyFrameInterval,
              60);
}

} // namespace
} // namespace quorvel
