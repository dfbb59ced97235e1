// The picture intake of the Wayland screen stream over hand-made SPA buffers
// (the shape PipeWire hands a consumer): the four pixel layouts, row padding,
// the producer's crop region and an area cut out of a scaled picture, buffers
// that must not be read, and the frame-rate gate.
#include "QuorvelKit/Platform/Linux/Media/PipeWireFrameIntake.h"

#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/raw.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace quorvel {
namespace {

// One buffer of `width` x `height` pixels, rows `stride` bytes apart, each
// pixel's bytes given by `pixel(x, y)` in memory order.
struct SpaPicture {
    std::vector<uint8_t> bytes;
    spa_chunk chunk{};
    spa_data data{};
    spa_meta_header header{};
    spa_meta_region crop{};
    std::vector<spa_meta> metas;
    spa_buffer buffer{};

    SpaPicture(int width, int height, int stride, const std::function<std::array<uint8_t, 4>(int, int)>& pixel)
        : bytes(size_t(stride) * size_t(height), 0xEE)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto p = pixel(x, y);
                std::copy(p.begin(), p.end(), bytes.begin() + y * stride + x * 4);
            }
        chunk.offset = 0;
        chunk.size = uint32_t(bytes.size());
        chunk.stride = stride;
        data.type = SPA_DATA_MemPtr;
        data.maxsize = uint32_t(bytes.size());
        data.data = bytes.data();
        data.chunk = &chunk;
        metas.push_back({SPA_META_Header, sizeof(header), &header});
        metas.push_back({SPA_META_VideoCrop, sizeof(crop), &crop});
        buffer.n_metas = uint32_t(metas.size());
        buffer.metas = metas.data();
        buffer.n_datas = 1;
        buffer.datas = &data;
    }
};

// Memory order B, G, R, x with a counter in blue and the position in green/red.
std::array<uint8_t, 4> bgrx(int x, int y) { return {uint8_t(x + y), uint8_t(y), uint8_t(x), 0xFF}; }

TEST(PipeWireIntake, LayoutsPaddingAndCrops)
{
    const PipeWireVideoFormat bgrxFormat{SPA_VIDEO_FORMAT_BGRx, QSize(16, 10)};
    SpaPicture padded(16, 10, 16 * 4 + 12, bgrx); // rows padded by 12 bytes
    const QImage whole = pictureFromBuffer(&padded.buffer, bgrxFormat);
    ASSERT_EQ(whole.size(), QSize(16, 10));
    EXPECT_EQ(whole.format(), QImage::Format_RGB32);
    EXPECT_EQ(whole.pixel(5, 7), qRgb(5, 7, 12));
    EXPECT_EQ(whole.pixel(15, 9), qRgb(15, 9, 24)) << "the padding is never read as pixels";

    // BGRA and the red-first layouts give the same picture.
    const struct {
        quint32 format;
        std::function<std::array<uint8_t, 4>(int, int)> pixel;
    } layouts[] = {
        {SPA_VIDEO_FORMAT_BGRA, [](int x, int y) { return std::array<uint8_t, 4>{uint8_t(x + y), uint8_t(y), uint8_t(x), 0x80}; }},
        {SPA_VIDEO_FORMAT_RGBx, [](int x, int y) { return std::array<uint8_t, 4>{uint8_t(x), uint8_t(y), uint8_t(x + y), 0}; }},
        {SPA_VIDEO_FORMAT_RGBA, [](int x, int y) { return std::array<uint8_t, 4>{uint8_t(x), uint8_t(y), uint8_t(x + y), 0x80}; }},
    };
    for (const auto& l : layouts) {
        SpaPicture p(16, 10, 16 * 4, l.pixel);
        const QImage picture = pictureFromBuffer(&p.buffer, {l.format, QSize(16, 10)});
        ASSERT_FALSE(picture.isNull()) << l.format;
        EXPECT_EQ(picture.format(), QImage::Format_RGB32) << l.format;
        EXPECT_EQ(picture.pixel(5, 7), qRgb(5, 7, 12)) << l.format;
    }

    // The producer's crop region first, then our area within it.
    SpaPicture cropped(16, 10, 16 * 4, bgrx);
    cropped.crop.region = {{2, 1}, {12, 8}};
    const QImage region = pictureFromBuffer(&cropped.buffer, bgrxFormat);
    ASSERT_EQ(region.size(), QSize(12, 8));
    EXPECT_EQ(region.pixel(0, 0), qRgb(2, 1, 3));
    const QImage area = pictureFromBuffer(&cropped.buffer, bgrxFormat, QRect(3, 2, 4, 3));
    ASSERT_EQ(area.size(), QSize(4, 3));
    EXPECT_EQ(area.pixel(0, 0), qRgb(5, 3, 8));
    const QImage clipped = pictureFromBuffer(&cropped.buffer, bgrxFormat, QRect(10, 6, 20, 20));
    EXPECT_EQ(clipped.size(), QSize(2, 2)) << "an area running off the picture is cut at its edge";
    EXPECT_TRUE(pictureFromBuffer(&cropped.buffer, bgrxFormat, QRect(40, 40, 5, 5)).isNull());
}

TEST(PipeWireIntake, BuffersThatMustNotBeReadGiveNoPicture)
{
    const PipeWireVideoFormat format{SPA_VIDEO_FORMAT_BGRx, QSize(16, 10)};
    const struct {
        const char* name;
        std::function<void(SpaPicture&)> spoil;
        PipeWireVideoFormat format;
    } rows[] = {
        {"marked corrupted", [](SpaPicture& p) { p.header.flags = SPA_META_HEADER_FLAG_CORRUPTED; }, format},
        {"chunk corrupted", [](SpaPicture& p) { p.chunk.flags = SPA_CHUNK_FLAG_CORRUPTED; }, format},
        {"empty chunk", [](SpaPicture& p) { p.chunk.size = 0; }, format},
        {"no memory", [](SpaPicture& p) { p.data.data = nullptr; }, format},
        {"shorter than its rows", [](SpaPicture& p) { p.chunk.size -= 5; }, format},
        {"offset past the memory", [](SpaPicture& p) { p.chunk.offset = 64; }, format},
        {"stride shorter than a row", [](SpaPicture& p) { p.chunk.stride = 16 * 4 - 4; }, format},
        {"a format we did not offer", [](SpaPicture&) {}, {SPA_VIDEO_FORMAT_I420, QSize(16, 10)}},
        {"larger than agreed", [](SpaPicture&) {}, {SPA_VIDEO_FORMAT_BGRx, QSize(16, 40)}},
    };
    for (const auto& r : rows) {
        SpaPicture p(16, 10, 16 * 4, bgrx);
        r.spoil(p);
        EXPECT_TRUE(pictureFromBuffer(&p.buffer, r.format).isNull()) << r.name;
    }
    EXPECT_TRUE(pictureFromBuffer(nullptr, format).isNull());
}

TEST(PipeWireIntake, AreasInPointsOnScaledPictures)
{
    const struct {
        QRectF area;
        QSize logical;
        QSize picture;
        QRect expected;
    } rows[] = {
        {{10, 20, 100, 50}, {1280, 800}, {2560, 1600}, {20, 40, 200, 100}}, // a 2x monitor
        {{10, 20, 100, 50}, {1280, 800}, {1280, 800}, {10, 20, 100, 50}},
        {{0, 0, 100, 100}, {1000, 1000}, {1500, 1500}, {0, 0, 150, 150}},   // fractional scale
        {{1200, 700, 200, 200}, {1280, 800}, {1280, 800}, {1200, 700, 80, 100}},
        {{2000, 0, 10, 10}, {1280, 800}, {1280, 800}, {}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(cropInPicture(r.area, r.logical, r.picture), r.expected) << r.area.x() << "," << r.picture.width();
}

TEST(PipeWireIntake, TheGatePassesAtMostTheFrameRate)
{
    FrameRateGate gate(30);
    int passed = 0;
    // A 60 Hz desktop sending every refresh for one second, with a little jitter.
    for (int i = 0; i < 60; ++i)
        passed += gate.admit(qint64(i) * 16666667 + (i % 3) * 400000) ? 1 : 0;
    EXPECT_EQ(passed, 30);
    FrameRateGate idle(60);
    EXPECT_TRUE(idle.admit(0));
    EXPECT_TRUE(idle.admit(5000000000LL)) << "a still screen sends late; the next picture is taken";
}

} // namespace
} // namespace quorvel
