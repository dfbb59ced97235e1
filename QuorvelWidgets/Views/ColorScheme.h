#pragma once

#include <QPalette>
#include <QVariant>

#include <optional>

namespace quorvel {

// The desktop's light or dark appearance. Anything the desktop may add later
// that is neither counts as light.
enum class ColorScheme : quint8 { light, dark };

// Reads the value of the desktop portal's "color-scheme" setting (wrapped in any
// number of D-Bus variants): 1 prefers dark, 2 prefers light; 0 ("no
// preference") and anything unreadable give no answer.
std::optional<ColorScheme> colorSchemeFromPortalValue(const QVariant& value);

// The scheme a palette implies: dark when its window colour is darker than mid-grey.
ColorScheme colorSchemeFromPalette(const QPalette& palette);

} // namespace quorvel
