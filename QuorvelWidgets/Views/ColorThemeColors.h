#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include "QuorvelKit/Foundation/ColorTheme.h"

#include <QColor>
#include <QList>

namespace quorvel {

// The colours of a card's colour theme, resolved for a colour scheme (the
// named colours differ slightly between light and dark).
//  gradient: system [accent]; ocean [blue, teal]; frost [cyan, mint];
//            forest [green, mint]; bloom [pink, orange]
//  primary:  the gradient's first colour; glow: primary at 0.45;
//  track:    the secondary foreground colour at 0.18, the same for every theme.
QList<QColor> gradient(ColorTheme theme, ColorScheme scheme);
QColor primary(ColorTheme theme, ColorScheme scheme);
QColor glow(ColorTheme theme, ColorScheme scheme);
QColor track(ColorTheme theme, ColorScheme scheme);

} // namespace quorvel
