/*
 * Reduces a picture to 64 bits that can be compared by counting the ones that differ. The picture
 * is shrunk to a small grey square, put through a cosine transform whose table is built on first
 * use, and each coefficient kept is then compared with the median to give one bit. Comparing two
 * pictures needs only their hashes, not the pixels.
 */
#include "QuorvelKit/Cleaner/PerceptualHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

using Matrix = std::array<std::array<double, PerceptualHash::sampleSize>, PerceptualHash::sampleSize>;

// cosines[u][x] = cos((2x + 1) u π / 2N), computed once.
const Matrix& dctCosines()
{
    static const Matrix table = [] {
        Matrix m{};
        constexpr int n = PerceptualHash::sampleSize;
        for (int u = 0; u < n; ++u) {
            for (int x = 0; x < n; ++x)
                m[u][x] = std::cos((2.0 * x + 1.0) * u * std::numbers::pi / (2.0 * n));
        }
        return m;
    }();
    return table;
}

} // namespace

std::optional<quint64> PerceptualHash::of(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(sampleSize, sampleSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaling can give back a null image, for instance when memory runs out; the loop below would
    // then read rows that do not exist.
    if (grey.width() != sampleSize || grey.height() != sampleSize)
        return std::nullopt;
    Matrix pixels{};
    for (int y = 0; y < sampleSize; ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < sampleSize; ++x)
            pixels[y][x] = row[x];
    }
    const Matrix& c = dctCosines();
    // Down the columns first (vertical frequency v), then along the rows;
    // only the low frequencies are needed.
    std::array<std::array<double, sampleSize>, lowFrequencies> rows{};
    // Splitting the transform in two takes 8×32×32 + 8×8×32 = 10240 multiplications instead of
    // 64×1024 = 65536.
    for (int v = 0; v < lowFrequencies; ++v) {
        for (int x = 0; x < sampleSize; ++x) {
            double sum = 0;
            for (int y = 0; y < sampleSize; ++y)
                sum += c[v][y] * pixels[y][x];
            rows[v][x] = sum;
        }
    }
    std::array<double, lowFrequencies * lowFrequencies> coefficients{};
    for (int v = 0; v < lowFrequencies; ++v) {
        for (int u = 0; u < lowFrequencies; ++u) {
            double sum = 0;
            for (int x = 0; x < sampleSize; ++x)
                sum += c[u][x] * rows[v][x];
            coefficients[v * lowFrequencies + u] = sum;
        }
    }
    // The median leaves out the average brightness (the first coefficient),
    // which says nothing about the picture's shapes.
    std::array<double, lowFrequencies * lowFrequencies - 1> rest{};
    std::copy(coefficients.begin() + 1, coefficients.end(), rest.begin());
    // Of the 63 values, index 31 is the middle one; a full sort is not needed to find it.
    std::nth_element(rest.begin(), rest.begin() + rest.size() / 2, rest.end());
    const double median = rest[rest.size() / 2];
    quint64 hash = 0;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        // Bit i stands for v = i / 8 and u = i % 8, so bit 10 is v 1, u 2. Stored hashes depend on
        // this order and on the strict comparison.
        if (coefficients[i] > median)
            hash |= quint64(1) << i;
    }
    return hash;
}

float PerceptualHash::distance(quint64 a, quint64 b)
{
    // 16 differing bits give 0.25.
    return float(std::popcount(a ^ b)) / 64.0f;
}

} // namespace quorvel
