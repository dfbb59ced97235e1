#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QKeySequence>
#include <QString>

#include <array>

namespace quorvel {

// The popover's main panels, in declaration order. The raw value is what the
// shared selection stores under "selectedPanel".
enum class QuorvelPanel { overview, toggles, cleaner };

template <>
struct EnumTraits<QuorvelPanel> {
    static constexpr std::array<EnumCase<QuorvelPanel>, 3> cases{{
        {QuorvelPanel::overview, "overview", QT_TRANSLATE_NOOP("Quorvel", "Overview")},
        {QuorvelPanel::toggles, "toggles", QT_TRANSLATE_NOOP("Quorvel", "Quick Toggles")},
        {QuorvelPanel::cleaner, "cleaner", QT_TRANSLATE_NOOP("Quorvel", "Cleaner")},
    }};
};

// The localized title ("Quick Toggles").
inline QString title(QuorvelPanel panel) { return displayName(panel); }
// The localized label on the tab ("Toggles").
QString shortTitle(QuorvelPanel panel);
QString symbolName(QuorvelPanel panel);
// Ctrl with the digit of the panel's place in the declaration (1, 2, 3): it
// belongs to the panel, not to the tab's position in the bar.
QKeySequence shortcut(QuorvelPanel panel);
// "Quick Toggles (Ctrl+2)".
QString tabToolTip(QuorvelPanel panel);

} // namespace quorvel
