/*
 * Turns a decoder's planar or interleaved YUV picture into RGB, shrinking it by skipping pixels in
 * the same pass. The colour matrix is worked out once per picture as integers, so the pixel loop
 * needs no floating point. The planes are only read, and must stay valid until toImage() returns.
 */
#include "QuorvelKit/Platform/Linux/Media/YuvPicture.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Coefficients in 16.16 fixed point: R = y + rv·v, G = y − gu·u − gv·v,
// B = y + bu·u, with y scaled from its range and u, v centred.
struct Matrix {
    int yScale;
    int rv;
    int gu;
    int gv;
    int bu;
};

constexpr int fixed(double value)
{
    // The cast drops the fraction, so half is added away from zero first to round to nearest:
    // 255/219 becomes 76309.
    return int(value * 65536.0 + (value < 0 ? -0.5 : 0.5));
}

Matrix matrixFor(bool bt709, bool fullRange)
{
    // Kr, Kb of the matrix; the chroma scale of the range.
    const double kr = bt709 ? 0.2126 : 0.299;
    const double kb = bt709 ? 0.0722 : 0.114;
    // The three luma weights add up to one, so green's follows from the others, and its chroma
    // factors are what red and blue leave over.
    const double kg = 1.0 - kr - kb;
    const double yScale = fullRange ? 1.0 : 255.0 / 219.0;
    const double cScale = fullRange ? 1.0 : 255.0 / 224.0;
    return {fixed(yScale), fixed(2.0 * (1.0 - kr) * cScale), fixed(2.0 * (1.0 - kb) * kb / kg * cScale),
            fixed(2.0 * (1.0 - kr) * kr / kg * cScale), fixed(2.0 * (1.0 - kb) * cScale)};
}

inline uchar clampByte(int value)
{
    // Adding half of 65536 makes the shift round to nearest. Clamping comes last, as strong chroma
    // can push a sum below 0 or above 255.
    return uchar(std::clamp((value + (1 << 15)) >> 16, 0, 255));
}

} // namespace

QImage YuvPicture::toImage(int maxWidth) const
{
    if (!luma || !chromaU || (chroma == Chroma::planar && !chromaV) || size.width() < 2 || size.height() < 2)
        return {};
    // Rounding up keeps the result within maxWidth: 1920 at 640 gives step 3, while 1000 gives
    // step 2 and 500 pixels. If the step exceeds the height, the image is null and is returned as
    // such.
    const int step = std::max(1, int(std::ceil(double(size.width()) / std::max(1, maxWidth))));
    const int width = size.width() / step;
    const int height = size.height() / step;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const Matrix m = matrixFor(bt709, fullRange);
    const int yOffset = fullRange ? 0 : 16;
    for (int row = 0; row < height; ++row) {
        const int sourceRow = row * step;
        const uchar* ys = luma + qsizetype(sourceRow) * lumaStride;
        // Two luma rows share one chroma row, so rows 6 and 7 both read chroma row 3.
        const uchar* us = chromaU + qsizetype(sourceRow / 2) * chromaUStride;
        const uchar* vs = chroma == Chroma::planar ? chromaV + qsizetype(sourceRow / 2) * chromaVStride : nullptr;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < width; ++column) {
            const int x = column * step;
            int u = 0;
            int v = 0;
            switch (chroma) {
            case Chroma::planar:
                u = us[x / 2];
                v = vs[x / 2];
                break;
            case Chroma::interleavedUV:
                // Halving and doubling finds the start of the pair: pixel 5 reads bytes 4 and 5.
                u = us[(x / 2) * 2];
                v = us[(x / 2) * 2 + 1];
                break;
            case Chroma::interleavedVU:
                v = us[(x / 2) * 2];
                u = us[(x / 2) * 2 + 1];
                break;
            }
            u -= 128;
            v -= 128;
            const int y = (int(ys[x]) - yOffset) * m.yScale;
            out[column] = qRgb(clampByte(y + m.rv * v), clampByte(y - m.gu * u - m.gv * v), clampByte(y + m.bu * u));
        }
    }
    return image;
}

} // namespace quorvel
