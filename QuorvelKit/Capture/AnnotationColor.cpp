#include "QuorvelKit/Capture/AnnotationColor.h"

#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

QColor AnnotationColor::toQColor() const
{
    return QColor::fromRgbF(static_cast<float>(clampedOrLow(red, 0, 1)), static_cast<float>(clampedOrLow(green, 0, 1)),
                            static_cast<float>(clampedOrLow(blue, 0, 1)), static_cast<float>(clampedOrLow(alpha, 0, 1)));
}

const QList<AnnotationColor>& AnnotationColor::palette()
{
    static const QList<AnnotationColor> swatches{
        {1, 0.23, 0.19, 1}, {1, 0.58, 0, 1},    {1, 0.8, 0, 1}, {0.2, 0.78, 0.35, 1}, {0.2, 0.68, 0.9, 1},
        {0, 0.48, 1, 1},    {0.69, 0.32, 0.87, 1}, {1, 1, 1, 1}, {0.1, 0.1, 0.1, 1},
    };
    return swatches;
}

} // namespace quorvel
