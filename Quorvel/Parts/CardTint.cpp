/*
 * Turns a tint's role into a colour for the given scheme: the theme role takes the theme's primary
 * colour, the others a system colour.
 */
#include "Quorvel/Parts/CardTint.h"

#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/SystemColors.h"

namespace quorvel {

QColor CardTint::resolve(ColorScheme scheme) const
{
    const SystemColors colors = SystemColors::forScheme(scheme);
    switch (role) {
    case Role::accent:
        return colors.accent;
    case Role::red:
        return colors.red;
    case Role::orange:
        return colors.orange;
    case Role::green:
        return colors.green;
    case Role::blue:
        return colors.blue;
    case Role::themePrimary:
        return primary(theme, scheme);
    }
    // Reached only when no case matches the role's value.
    return colors.accent;
}

} // namespace quorvel
