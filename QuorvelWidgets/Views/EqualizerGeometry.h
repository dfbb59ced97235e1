#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace quorvel {

// The equaliser strip: 22 rounded bars rising from 62 % of the height at both
// ends to the full height in the middle; the first round(22 × fraction) are
// lit, and at least one as soon as the fraction passes 1 %.
//
// Bars are (W − 52.5) / 22 wide with 2.5-point gaps. Below 96.5 points of
// width the bars keep 2 points and the gaps shrink instead (to nothing below
// 44 points, where the bars share the width), so the strip never runs past
// the view's right edge.
struct EqualizerGeometry {
    static constexpr int barCount = 22;
    static constexpr double gap = 2.5;
    static constexpr double minimumBarWidth = 2;

    enum class Tone { unlit, first, last, red };
    struct Bar {
        QRectF rect;
        Tone tone;
        bool operator==(const Bar&) const = default;
    };

    double barWidth = 0;
    double pitch = 0;
    int litCount = 0;
    QList<Bar> bars;

    static EqualizerGeometry make(double fraction, QSizeF size);
};

} // namespace quorvel
