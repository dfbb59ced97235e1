#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include "QuorvelKit/Foundation/ColorTheme.h"

#include <QColor>

namespace quorvel {

// A colour a card names rather than holds, resolved for the colour scheme in
// force when it is painted, so a switch between dark and light recolours it.
struct CardTint {
    enum class Role { accent, red, orange, green, blue, themePrimary };

    Role role = Role::accent;
    ColorTheme theme = ColorTheme::system;  // read by themePrimary only

    bool operator==(const CardTint&) const = default;

    static CardTint named(Role role) { return {role, ColorTheme::system}; }
    // The first colour of the card's colour theme.
    static CardTint primaryOf(ColorTheme theme) { return {Role::themePrimary, theme}; }

    QColor resolve(ColorScheme scheme) const;
};

} // namespace quorvel
