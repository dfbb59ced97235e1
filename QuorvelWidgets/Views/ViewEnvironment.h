#pragma once

#include "QuorvelWidgets/Views/CardPresentation.h"
#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QEvent>

#include <optional>

class QWidget;

namespace quorvel {

// Values that flow down a widget tree: a widget reads the nearest value set on
// itself or an ancestor, else the default. Setting a value repaints the whole
// subtree and sends it changeEventType(), so open views follow at once without
// being rebuilt.
//
// Defaults: theme QuorvelTheme::dark() (also when the desktop is light: only a
// themed root follows the desktop), colour scheme from the application
// palette, card presentation compact.
class ViewEnvironment {
public:
    ViewEnvironment() = delete;

    static QuorvelTheme theme(const QWidget* widget);
    static void setTheme(QWidget* widget, const QuorvelTheme& theme);

    static ColorScheme colorScheme(const QWidget* widget);
    static void setColorScheme(QWidget* widget, ColorScheme scheme);

    // The named colours resolved for the colour scheme in force at `widget`.
    static SystemColors colors(const QWidget* widget);

    static CardPresentation cardPresentation(const QWidget* widget);
    static void setCardPresentation(QWidget* widget, CardPresentation presentation);

    // Sent (not posted) to a widget and each of its descendants after a change.
    static QEvent::Type changeEventType();
};

} // namespace quorvel
