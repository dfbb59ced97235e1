// The preview's own conversion of decoded pictures to RGB: the colours of
// each matrix and range in each chroma layout, and the size it shrinks to.
#include "QuorvelKit/Platform/Linux/Media/YuvPicture.h"

#include <QByteArray>
#include <QColor>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quorvel;

namespace {

// A flat 4 × 4 picture of one Y, U, V in the given layout.
struct Planes {
    // The three arrays own the samples and the picture only points into them, so the picture may
    // be read only while its Planes lives.
    QByteArray luma;
    QByteArray first;
    QByteArray second;
    YuvPicture picture;

    Planes(YuvPicture::Chroma chroma, int y, int u, int v, bool fullRange, bool bt709)
    {
        // A sample above 127, such as 240, may turn negative as a char, but reading it back
        // through uchar gives 240 again.
        luma = QByteArray(16, char(y));
        picture.chroma = chroma;
        picture.size = QSize(4, 4);
        picture.luma = reinterpret_cast<const uchar*>(luma.constData());
        picture.lumaStride = 4;
        picture.fullRange = fullRange;
        picture.bt709 = bt709;
        // Chroma is halved both ways, so a 4 × 4 picture has 2 × 2 samples of U and of V: four
        // bytes a plane, two a row.
        if (chroma == YuvPicture::Chroma::planar) {
            first = QByteArray(4, char(u));
            second = QByteArray(4, char(v));
            picture.chromaV = reinterpret_cast<const uchar*>(second.constData());
            picture.chromaVStride = 2;
        } else {
            // The layout decides which sample leads the pair: "709 red" is stored as 102, 240 for
            // interleavedUV and as 240, 102 for interleavedVU.
            const char a = char(chroma == YuvPicture::Chroma::interleavedUV ? u : v);
            const char b = char(chroma == YuvPicture::Chroma::interleavedUV ? v : u);
            first = QByteArray(8, '\0');
            for (int i = 0; i < 8; i += 2)
                first[i] = a, first[i + 1] = b;
        }
        // Taken after the last write, so the address is that of the finished bytes. In both
        // interleaved layouts chromaU points at the start of the pairs, even where V comes first,
        // and chromaV keeps its default.
        picture.chromaU = reinterpret_cast<const uchar*>(first.constData());
        picture.chromaUStride = chroma == YuvPicture::Chroma::planar ? 2 : 4;
    }
};

// The margin of 2 absorbs the rounding of Y, U and V to whole numbers: full-range 709 red gives 54
// + 1.5748 × 127, about 254 and not 255. Alpha is not compared.
bool near(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) <= 2 && std::abs(qGreen(pixel) - expected.green()) <= 2
        && std::abs(qBlue(pixel) - expected.blue()) <= 2;
}

} // namespace

TEST(YuvPicture, ColoursOfEachMatrixAndRangeInEachLayout)
{
    const struct {
        const char* name;
        int y, u, v;
        bool fullRange, bt709;
        QColor colour;
    } rows[] = {
        // What a high-definition recording's encoder makes of pure colours (video range).
        {"709 red", 63, 102, 240, false, true, QColor(255, 0, 0)},
        {"709 green", 173, 42, 26, false, true, QColor(0, 255, 0)},
        {"709 blue", 32, 240, 118, false, true, QColor(0, 0, 255)},
        {"black", 16, 128, 128, false, true, QColor(0, 0, 0)},
        {"white", 235, 128, 128, false, true, QColor(255, 255, 255)},
        {"601 red", 81, 90, 240, false, false, QColor(255, 0, 0)},
        {"full-range 709 red", 54, 99, 255, true, true, QColor(255, 0, 0)},
        {"full-range grey", 128, 128, 128, true, true, QColor(128, 128, 128)},
    };
    for (const auto& r : rows) {
        for (const auto chroma : {YuvPicture::Chroma::planar, YuvPicture::Chroma::interleavedUV,
                                  YuvPicture::Chroma::interleavedVU}) {
            const Planes planes(chroma, r.y, r.u, r.v, r.fullRange, r.bt709);
            const QImage image = planes.picture.toImage(1280);
            // Stops before a pixel is read from a null or wrongly sized image. Pixel (1, 2)
            // belongs to the second chroma row, so its colour also depends on the chroma stride.
            ASSERT_EQ(image.size(), QSize(4, 4)) << r.name;
            EXPECT_TRUE(near(image.pixel(1, 2), r.colour))
                << r.name << " layout " << int(chroma) << ": " << QColor(image.pixel(1, 2)).name().toStdString();
        }
    }
}

TEST(YuvPicture, ShrinksByWholeStepsToTheWidthAskedAndRefusesNoPlanes)
{
    QByteArray luma(1920 * 1080, char(235));
    QByteArray u(960 * 540, char(128));
    QByteArray v(960 * 540, char(128));
    YuvPicture picture;
    picture.size = QSize(1920, 1080);
    picture.luma = reinterpret_cast<const uchar*>(luma.constData());
    picture.lumaStride = 1920;
    picture.chromaU = reinterpret_cast<const uchar*>(u.constData());
    picture.chromaUStride = 960;
    picture.chromaV = reinterpret_cast<const uchar*>(v.constData());
    picture.chromaVStride = 960;
    // Sizes are divided by a whole step until the width fits: 1920 / 2 = 960 for 1280, and 1920 /
    // 4 = 480 for 500, since a third would still be 640 wide.
    EXPECT_EQ(picture.toImage(1280).size(), QSize(960, 540));
    EXPECT_EQ(picture.toImage(1920).size(), QSize(1920, 1080));
    EXPECT_EQ(picture.toImage(500).size(), QSize(480, 270));
    // The last pixel of the halved picture, so a conversion that stops short of the final row or
    // column shows up.
    EXPECT_EQ(QColor(picture.toImage(1280).pixel(959, 539)), QColor(255, 255, 255));
    picture.chromaV = nullptr;
    EXPECT_TRUE(picture.toImage(1280).isNull());
}
