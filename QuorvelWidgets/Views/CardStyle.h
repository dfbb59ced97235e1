#pragma once

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QFont>

class QWidget;

namespace quorvel {

// The desktop text styles and foreground levels the dashboard cards draw with,
// on the popover's scale (sizes in layout points): caption and caption 2 at
// the views' smallest readable size (11), subheadline 11, callout 12, body 13.
// Fonts are made once and shared (main thread only).
class CardStyle {
public:
    CardStyle() = delete;

    static const QFont& caption(QFont::Weight weight = QFont::Normal);
    static const QFont& caption2(QFont::Weight weight = QFont::Normal);
    static const QFont& subheadline(QFont::Weight weight = QFont::Normal);
    static const QFont& callout(QFont::Weight weight = QFont::Normal);
    static const QFont& body(QFont::Weight weight = QFont::Normal);

    // The third and fourth foreground levels: the primary colour's hue at the
    // opacities the desktop gives placeholder text and faint fills.
    static QColor tertiary(const SystemColors& colors);
    static QColor quaternary(const SystemColors& colors);

    // Whether `widget` should draw its focus ring: it has the focus and the
    // focus last moved by keyboard, not by a click or by a window opening.
    static bool showsFocusRing(const QWidget* widget);
};

} // namespace quorvel
