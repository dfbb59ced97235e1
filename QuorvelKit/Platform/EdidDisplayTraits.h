#pragma once

#include <QByteArray>

#include <optional>

namespace quorvel {

// CIE 1931 xy coordinates of a panel's primaries and white point.
struct EdidChromaticity {
    double redX = 0, redY = 0;
    double greenX = 0, greenY = 0;
    double blueX = 0, blueY = 0;
    double whiteX = 0, whiteY = 0;

    bool operator==(const EdidChromaticity&) const = default;

    // The share (0 to 1) of the Display P3 gamut triangle that the panel's
    // primaries enclose, on the xy chromaticity plane.
    double displayP3Coverage() const;
};

// What a monitor's EDID says about its picture: its physical size, its colour
// primaries and whether it declares HDR transfer functions. Only what the EDID
// really carries is set; nothing is guessed from a model name.
struct EdidDisplayTraits {
    // The share of Display P3 a panel must cover to count as wide gamut: a
    // plain sRGB panel covers about three quarters of it, a P3 panel all.
    static constexpr double wideGamutCoverage = 0.9;

    std::optional<int> widthMillimetres;
    std::optional<int> heightMillimetres;
    std::optional<EdidChromaticity> primaries;
    // A CTA-861 HDR static metadata block that names PQ, HLG or the HDR gamma.
    bool declaresHDR = false;

    bool operator==(const EdidDisplayTraits&) const = default;

    // The visible diagonal in inches, rounded to one decimal; absent without a size.
    std::optional<double> diagonalInches() const;
    bool isWideGamut() const;

    // Absent unless `edid` holds a whole 128-byte base block with the EDID
    // header and a correct checksum. Extension blocks that are cut short or
    // fail their checksum are ignored (they give no HDR evidence).
    static std::optional<EdidDisplayTraits> fromEdid(const QByteArray& edid);
};

} // namespace quorvel
