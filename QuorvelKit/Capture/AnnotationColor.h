#pragma once

#include <QColor>
#include <QList>

namespace quorvel {

// A colour of an annotation: sRGB components and alpha, each 0 to 1.
struct AnnotationColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const AnnotationColor&) const = default;

    // The colour for drawing, components clamped to 0…1 (NaN gives 0).
    QColor toQColor() const;

    // The editor's nine swatches, in their order: red, orange, yellow, green,
    // cyan, blue, purple, white, black.
    static const QList<AnnotationColor>& palette();
};

} // namespace quorvel
