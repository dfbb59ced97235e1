#pragma once

#include "QuorvelKit/Foundation/HistoryPoint.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quorvel {

// A closed range of values mapped onto a strip's height.
struct ValueRange {
    double lower = 0;
    double upper = 1;
    bool operator==(const ValueRange&) const = default;
};

// The sparkline's geometry, apart from any painting. Slots are counted from
// `barCount`, not from the number of points, so a short series sits flush
// right with its newest point in the last slot.
//
// Values that are not numbers draw as empty (at the bottom of their range) and
// are left out when a range is derived from the data; infinities draw at the
// nearest edge. A `barCount` of 0 or less shows nothing.
namespace sparkline {

// The trailing slice of at most `barCount` values (the whole series when shorter).
QList<double> window(const QList<HistoryPoint>& points, int barCount);

// Bars standing on the bottom edge, one per window value, each at least 2 tall.
// Without a domain the range is the window's smallest to largest value.
QList<QRectF> bars(const QList<double>& window, int barCount, std::optional<ValueRange> domain, QSizeF size);

// The area's line (oldest to newest) and its closed fill outline. Without a
// domain the range runs from 0 to the window's largest value (1 when that is
// 0 or less). Upright areas grow up from y = H, hanging ones down from y = 0.
// Empty when the window holds fewer than 2 values.
struct Area {
    QList<QPointF> line;
    QList<QPointF> outline;  // the line, then down to the baseline and back to its start
    bool operator==(const Area&) const = default;
};
Area area(const QList<double>& window, int barCount, std::optional<ValueRange> domain, QSizeF size, bool hanging);

} // namespace sparkline
} // namespace quorvel
