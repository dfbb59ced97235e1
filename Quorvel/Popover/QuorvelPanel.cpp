/*
 * Maps each popover panel to its tab label, symbol name, shortcut and tooltip; the tooltip is put
 * together from the long title and the shortcut's native text.
 */
#include "Quorvel/Popover/QuorvelPanel.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

QString shortTitle(QuorvelPanel panel)
{
    switch (panel) {
    case QuorvelPanel::overview:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Overview"));
    case QuorvelPanel::toggles:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Toggles"));
    case QuorvelPanel::cleaner:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaner"));
    }
    return {};
}

QString symbolName(QuorvelPanel panel)
{
    switch (panel) {
    case QuorvelPanel::overview:
        return QStringLiteral("square.grid.2x2.fill");
    case QuorvelPanel::toggles:
        return QStringLiteral("switch.2");
    case QuorvelPanel::cleaner:
        return QStringLiteral("sparkles");
    }
    return {};
}

QKeySequence shortcut(QuorvelPanel panel)
{
    // The digit key is Qt::Key_1 plus the panel's case index: toggles, at index 1, gets Key_2. The
    // sum stays a digit key for up to nine panels.
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + caseIndex(panel)));
}

QString tabToolTip(QuorvelPanel panel)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@)"),
                   {title(panel), shortcut(panel).toString(QKeySequence::NativeText)});
}

} // namespace quorvel
