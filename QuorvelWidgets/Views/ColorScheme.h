#pragma once

#include <QPalette>

namespace quorvel {

// The desktop's light or dark appearance. Anything the desktop may add later
// that is neither counts as light.
enum class ColorScheme : quint8 { light, dark };

// The scheme a palette implies: dark when its window colour is darker than mid-grey.
ColorScheme colorSchemeFromPalette(const QPalette& palette);

} // namespace quorvel
