/*
 * Resolves a theme and scheme to colours, with gradient() as the base: primary() takes its first
 * entry and glow() fades that. track() ignores the theme.
 */
#include "QuorvelWidgets/Views/ColorThemeColors.h"

#include "QuorvelWidgets/Views/SystemColors.h"

namespace quorvel {

QList<QColor> gradient(ColorTheme theme, ColorScheme scheme)
{
    const SystemColors c = SystemColors::forScheme(scheme);
    switch (theme) {
    case ColorTheme::system:
        return {c.accent};
    case ColorTheme::ocean:
        return {c.blue, c.teal};
    case ColorTheme::frost:
        return {c.cyan, c.mint};
    case ColorTheme::forest:
        return {c.green, c.mint};
    case ColorTheme::bloom:
        return {c.pink, c.orange};
    }
    // A theme matched by no case gets the accent alone; the list is never empty, as constFirst()
    // in primary() requires.
    return {c.accent};
}

QColor primary(ColorTheme theme, ColorScheme scheme)
{
    return gradient(theme, scheme).constFirst();
}

QColor glow(ColorTheme theme, ColorScheme scheme)
{
    return withOpacity(primary(theme, scheme), 0.45);
}

QColor track(ColorTheme, ColorScheme scheme)
{
    return withOpacity(SystemColors::forScheme(scheme).secondary, 0.18);
}

} // namespace quorvel
