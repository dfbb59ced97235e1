#pragma once

#include "QuorvelKit/Platform/DisplayDescriptionSource.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The description of one display: what the system information shows in a
// section of its own and the device report writes on one line.
struct ScreenSpec {
    QString id;   // the window system's output id, in decimal
    QString name; // shown as it stands
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::optional<double> diagonalInches; // one decimal; absent without a size
    std::optional<int> refreshHz;
    bool isWideGamut = false; // only with EDID primaries that cover Display P3
    bool supportsHDR = false; // only with an EDID HDR static metadata block

    bool operator==(const ScreenSpec&) const = default;

    // Absent when the screen has no display number. `builtInDiagonalInches`
    // replaces the measured diagonal of the built-in panel, unrounded.
    static std::optional<ScreenSpec> describe(const DisplayReading& reading,
                                              std::optional<double> builtInDiagonalInches);
    // Every screen of `source` that has a number, in the source's order.
    static QList<ScreenSpec> currentScreens(DisplayDescriptionSource& source,
                                            std::optional<double> builtInDiagonalInches);

    // "3024 × 1964"
    QString resolutionText() const;
    // "≈254 ppi"; absent without a diagonal.
    std::optional<QString> pixelDensityText() const;
    // 14.2 followed by a straight double quote; absent without a diagonal.
    std::optional<QString> sizeText() const;
    // "120 Hz"; absent without a rate.
    std::optional<QString> refreshText() const;
    // "Display P3" or "sRGB" (names, not translated).
    QString gamutText() const;
    // The report's line: the parts above joined by " · ", then "HDR" when supported.
    QString displayText() const;
};

} // namespace quorvel
