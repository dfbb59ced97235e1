#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"
#include "QuorvelWidgets/Widgets/WidgetIntent.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// What the host paints behind a widget's content: a solid colour, a linear
// gradient from the top-leading to the bottom-trailing corner, or the
// desktop's translucent fill at its tertiary level.
struct WidgetContainerBackground {
    enum class Style { solid, linearGradient, tertiaryFill };

    Style style = Style::solid;
    QColor from;
    QColor to; // the gradient's end; unused otherwise

    bool operator==(const WidgetContainerBackground&) const = default;

    static WidgetContainerBackground solid(QColor color) { return {Style::solid, color, color}; }
    static WidgetContainerBackground gradient(QColor from, QColor to) { return {Style::linearGradient, from, to}; }
    static WidgetContainerBackground tertiaryFill() { return {Style::tertiaryFill, {}, {}}; }
};

// One widget of the bundle: its kind (the name reload requests use), what the
// gallery shows of it, the sizes it comes in, its configuration intent, how
// long a timeline lasts, which container files its entries read (a change
// of one reloads the widgets of this kind) and whether it speaks of a modem.
struct WidgetDescriptor {
    QString kind;
    const char* displayName; // English key
    const char* description; // English key
    QList<WidgetFamily> families;
    WidgetIntentDefinition intent;
    double reloadIntervalSeconds = 0;
    WidgetContainerBackground background;
    QStringList readsFiles;
    // Tracks a mobile link: offered only on a computer with a modem (or a
    // phone sharing its data).
    bool needsModem = false;

    bool supports(WidgetFamily family) const { return families.contains(family); }
};

} // namespace quorvel
