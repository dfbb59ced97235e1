/*
 * Supplies the dark and light palettes as shared constants, each built on the first call.
 */
#include "QuorvelWidgets/Views/QuorvelTheme.h"

namespace quorvel {

namespace {
QColor rgb(double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b), 1.0f); }
QColor white(double opacity) { return QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(opacity)); }
QColor black(double opacity) { return QColor::fromRgbF(0.0f, 0.0f, 0.0f, float(opacity)); }
} // namespace

const QuorvelTheme& QuorvelTheme::dark()
{
    // The initializers are positional and must follow the field order of the struct: canvas,
    // surface, surfaceRaised, hairline, wellFill. The last two are translucent, so their final
    // colour depends on what they are painted over.
    static const QuorvelTheme theme{
        rgb(0.043, 0.047, 0.058),
        rgb(0.078, 0.086, 0.102),
        rgb(0.106, 0.114, 0.133),
        white(0.08),
        black(0.35),
    };
    return theme;
}

const QuorvelTheme& QuorvelTheme::light()
{
    static const QuorvelTheme theme{
        rgb(0.949, 0.953, 0.961),
        white(1.0),
        rgb(0.973, 0.976, 0.984),
        black(0.07),
        black(0.06),
    };
    return theme;
}

} // namespace quorvel
