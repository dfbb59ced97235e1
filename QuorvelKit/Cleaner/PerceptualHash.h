#pragma once

#include <QImage>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A 64-bit perceptual hash of a picture: the low frequencies of the discrete
// cosine transform of its 32 × 32 grey-scale reduction, one bit per
// coefficient above their median. Resizing, re-encoding and small edits
// change few bits; a different scene changes about half.
class PerceptualHash {
public:
    PerceptualHash() = delete;

    static constexpr int sampleSize = 32;
    static constexpr int lowFrequencies = 8;

    // Absent for a null image.
    static std::optional<quint64> of(const QImage& image);
    // The share of differing bits: 0 for equal hashes, 1 for complements.
    static float distance(quint64 a, quint64 b);
};

} // namespace quorvel
