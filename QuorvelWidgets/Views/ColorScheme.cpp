/*
 * Derives a scheme from the active window colour; a lightness of exactly 0.5 gives light.
 */
#include "QuorvelWidgets/Views/ColorScheme.h"

namespace quorvel {

ColorScheme colorSchemeFromPalette(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

} // namespace quorvel
