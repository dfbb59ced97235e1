/*
 * Maps each snap zone to the name of the symbol that stands for it.
 */
#include "QuorvelKit/Control/SnapZone.h"

namespace quorvel {

QString systemImage(SnapZone zone)
{
    switch (zone) {
    case SnapZone::leftHalf:
        return QStringLiteral("rectangle.lefthalf.filled");
    case SnapZone::rightHalf:
        return QStringLiteral("rectangle.righthalf.filled");
    case SnapZone::topHalf:
        return QStringLiteral("rectangle.tophalf.filled");
    case SnapZone::bottomHalf:
        return QStringLiteral("rectangle.bottomhalf.filled");
    // The four quarters share one grid symbol, as the thirds below share theirs, so the symbol
    // alone does not identify a zone.
    case SnapZone::topLeftQuarter:
    case SnapZone::topRightQuarter:
    case SnapZone::bottomLeftQuarter:
    case SnapZone::bottomRightQuarter:
        return QStringLiteral("square.grid.2x2");
    case SnapZone::leftThird:
    case SnapZone::centerThird:
    case SnapZone::rightThird:
        return QStringLiteral("rectangle.split.3x1");
    case SnapZone::maximize:
        return QStringLiteral("rectangle.expand.vertical");
    }
    // Reached only by a value that is none of the enumerators; the result is then a null string.
    return {};
}

} // namespace quorvel
