/*
 * Blurs, pixellates, blends and averages pictures, all as four bytes per pixel in premultiplied
 * RGBA. gaussianBlur() and pixellate() read one image and write to a separate copy, so results
 * never feed back into their input, while blendWithMask() changes its first argument. The blur is
 * two one-dimensional passes joined by a buffer, each split into row bands for worker threads.
 * QRect's right() and bottom() are inclusive but the bands end exclusively, hence the `+ 1` where
 * they meet.
 */
#include "QuorvelKit/Capture/ImageKernels.h"

#include <QtConcurrent/QtConcurrentMap>

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace quorvel::kernels {
namespace {

QRect clippedArea(const QImage& image, QRect area)
{
    // Only a rectangle of zero width and height stands for the whole picture; one that lies
    // outside it gives an empty area, and the callers then change nothing.
    return area.isNull() ? image.rect() : area.intersected(image.rect());
}

// Fixed-point weights (summing to 65536) of a Gaussian reaching three
// deviations out on each side.
std::vector<quint32> gaussianWeights(double sigma)
{
    // Sigma 1 gives half 3 and the seven weights 291, 3539, 15862, 26152, 15862, 3539, 291.
    const int half = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<double> exact(2 * half + 1);
    for (int i = -half; i <= half; ++i)
        exact[i + half] = std::exp(-(i * i) / (2 * sigma * sigma));
    const double total = std::accumulate(exact.begin(), exact.end(), 0.0);
    std::vector<quint32> weights(exact.size());
    quint32 sum = 0;
    for (size_t i = 0; i < exact.size(); ++i) {
        weights[i] = static_cast<quint32>(std::lround(exact[i] / total * 65536));
        sum += weights[i];
    }
    // Rounding leftovers go to the centre, so flat colour stays exactly flat.
    weights[half] += 65536 - sum;
    return weights;
}

// Row bands handed to worker threads: large pictures blur on every core.
template <typename F>
void forRowBands(int first, int last, F&& work)
{
    const int rows = last - first;
    if (rows <= 0)
        return;
    constexpr int bandRows = 64;
    if (rows <= bandRows) {
        work(first, last);
        return;
    }
    // Rows 0 to 150 become (0, 64), (64, 128) and (128, 150). Bands do not overlap, so workers
    // write different rows, and blockingMap() returns after the last one, which keeps the captured
    // references valid.
    std::vector<std::pair<int, int>> bands;
    for (int y = first; y < last; y += bandRows)
        bands.emplace_back(y, std::min(last, y + bandRows));
    QtConcurrent::blockingMap(bands, [&work](const std::pair<int, int>& band) { work(band.first, band.second); });
}

using Pixel = std::array<uchar, 4>;

// The mean of the pixels of `area` (inside the picture), channel by channel in
// memory order.
Pixel meanPixel(const QImage& image, QRect area)
{
    Pixel mean{0, 0, 0, 0};
    if (area.isEmpty())
        return mean;
    quint64 sum[4] = {0, 0, 0, 0};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* p = image.constScanLine(y) + area.left() * 4;
        for (int x = 0; x < area.width(); ++x, p += 4)
            for (int c = 0; c < 4; ++c)
                sum[c] += p[c];
    }
    const quint64 count = static_cast<quint64>(area.width()) * area.height();
    // Adding half the count rounds to nearest: a sum of 7 over 2 pixels gives (7 + 1) / 2 = 4.
    for (int c = 0; c < 4; ++c)
        mean[c] = static_cast<uchar>((sum[c] + count / 2) / count);
    return mean;
}

} // namespace

QImage toWorkingFormat(const QImage& image)
{
    return image.format() == workingFormat ? image : image.convertToFormat(workingFormat);
}

QImage gaussianBlur(const QImage& source, double sigma, QRect area)
{
    QImage image = toWorkingFormat(source);
    // copy() gives `out` its own pixels up front; if it shared them, the first scanLine() in a
    // worker would have to detach.
    QImage out = image.copy();
    area = clippedArea(image, area);
    if (!(sigma > 0) || area.isEmpty() || image.isNull())
        return out;
    const std::vector<quint32> weights = gaussianWeights(sigma);
    const int half = static_cast<int>(weights.size() / 2);
    const int width = image.width();
    const int height = image.height();
    // Horizontal pass over the rows the vertical pass reads, into 8.8 fixed point.
    const int rowFirst = std::max(0, area.top() - half);
    // For an area of rows 100 to 199 and half 3, rows 97 to 202 are read; rowLast is exclusive, so
    // it is 203.
    const int rowLast = std::min(height, area.bottom() + 1 + half);
    const int columns = area.width();
    std::vector<quint16> across(static_cast<size_t>(rowLast - rowFirst) * columns * 4);
    forRowBands(rowFirst, rowLast, [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const uchar* row = image.constScanLine(y);
            quint16* target = across.data() + static_cast<size_t>(y - rowFirst) * columns * 4;
            for (int x = area.left(); x <= area.right(); ++x) {
                quint32 acc[4] = {0, 0, 0, 0};
                for (int k = -half; k <= half; ++k) {
                    // Samples may lie outside `area`, so its surroundings bleed into the blurred
                    // edge; clamping happens only at the picture's own border.
                    const int sx = std::clamp(x + k, 0, width - 1);
                    const uchar* p = row + sx * 4;
                    const quint32 w = weights[k + half];
                    acc[0] += w * p[0];
                    acc[1] += w * p[1];
                    acc[2] += w * p[2];
                    acc[3] += w * p[3];
                }
                quint16* t = target + (x - area.left()) * 4;
                // The largest value is 255 × 65536 >> 8 = 65280, which fits 16 bits and keeps
                // eight fractional bits for the second pass.
                for (int c = 0; c < 4; ++c)
                    t[c] = static_cast<quint16>((acc[c] + 128) >> 8);
            }
        }
    });
    // Vertical pass, row by row so the inner loop runs along memory.
    forRowBands(area.top(), area.bottom() + 1, [&](int from, int to) {
        std::vector<quint32> acc(static_cast<size_t>(columns) * 4);
        for (int y = from; y < to; ++y) {
            std::fill(acc.begin(), acc.end(), 0u);
            for (int k = -half; k <= half; ++k) {
                const int sy = std::clamp(y + k, 0, height - 1);
                const quint16* src = across.data() + static_cast<size_t>(sy - rowFirst) * columns * 4;
                const quint32 w = weights[k + half];
                for (size_t i = 0; i < acc.size(); ++i)
                    acc[i] += w * src[i];
            }
            uchar* row = out.scanLine(y) + area.left() * 4;
            // With weights summing to 65536, acc peaks at 65280 × 65536 = 4278190080, within 32
            // bits. Shifting by 24 removes the 8 fractional bits and the 16 of the weights, which
            // gives 255 back.
            for (size_t i = 0; i < acc.size(); ++i)
                row[i] = static_cast<uchar>((static_cast<quint64>(acc[i]) + (1u << 23)) >> 24);
        }
    });
    return out;
}

QImage pixellate(const QImage& source, int cellSize, QRect area)
{
    QImage image = toWorkingFormat(source);
    QImage out = image.copy();
    area = clippedArea(image, area);
    cellSize = std::max(1, cellSize);
    if (area.isEmpty() || image.isNull())
        return out;
    // Cells are filled whole, even beyond `area`: with cell size 10 and columns 25 to 34, cells 2
    // and 3 are hit and columns 20 to 39 change.
    const int firstCellX = area.left() / cellSize;
    const int lastCellX = area.right() / cellSize;
    const int firstCellY = area.top() / cellSize;
    const int lastCellY = area.bottom() / cellSize;
    for (int cy = firstCellY; cy <= lastCellY; ++cy) {
        for (int cx = firstCellX; cx <= lastCellX; ++cx) {
            const QRect cell = QRect(cx * cellSize, cy * cellSize, cellSize, cellSize).intersected(image.rect());
            const Pixel mean = meanPixel(image, cell);
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                uchar* p = out.scanLine(y) + cell.left() * 4;
                for (int x = 0; x < cell.width(); ++x, p += 4)
                    std::copy(mean.begin(), mean.end(), p);
            }
        }
    }
    return out;
}

void blendWithMask(QImage& base, const QImage& overlay, const QImage& mask)
{
    base = toWorkingFormat(base);
    const QImage top = toWorkingFormat(overlay);
    const QImage grey = mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    // On a size mismatch nothing is blended, though `base` has already been converted to the
    // working format.
    if (top.size() != base.size() || grey.size() != base.size())
        return;
    for (int y = 0; y < base.height(); ++y) {
        uchar* b = base.scanLine(y);
        const uchar* o = top.constScanLine(y);
        const uchar* m = grey.constScanLine(y);
        for (int x = 0; x < base.width(); ++x) {
            // With overlay 200, base 100 and weight 128 a channel becomes (25600 + 12700 + 127) /
            // 255 = 150. Weight 0 would only give the base back, so it is skipped.
            const quint32 weight = m[x];
            if (weight == 0)
                continue;
            for (int c = 0; c < 4; ++c) {
                const int i = x * 4 + c;
                b[i] = static_cast<uchar>((o[i] * weight + b[i] * (255 - weight) + 127) / 255);
            }
        }
    }
}

QColor meanColor(const QImage& source, QRect area)
{
    const QImage image = toWorkingFormat(source);
    // A null rectangle counts as empty here, not as the whole picture as in gaussianBlur() and
    // pixellate().
    const Pixel mean = meanPixel(image, area.intersected(image.rect()));
    // The format stores bytes as red, green, blue, alpha, so the channels map by position. QColor
    // takes straight colour, hence the step back from premultiplied.
    const QRgb premultiplied = qRgba(mean[0], mean[1], mean[2], mean[3]);
    return QColor::fromRgba(qUnpremultiply(premultiplied));
}

} // namespace quorvel::kernels
