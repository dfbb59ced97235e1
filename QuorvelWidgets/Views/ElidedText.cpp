#include "QuorvelWidgets/Views/ElidedText.h"

#include <QFontMetricsF>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace quorvel {
namespace {

// Marks a tooltip this helper set, so it can take it back without touching
// one that belongs to the widget.
constexpr const char* wholeTextToolTip = "quorvelWholeTextToolTip";

} // namespace

ElidedText ElidedText::fit(const QString& whole, const QFont& font, double width, Qt::TextElideMode mode)
{
    const QFontMetricsF metrics(font);
    if (whole.isEmpty() || metrics.horizontalAdvance(whole) <= width)
        return {whole, false};
    return {metrics.elidedText(whole, mode, std::max(width, 0.0)), true};
}

ElidedText ElidedText::fitInto(QWidget* widget, const QString& whole, const QFont& font, double width,
                               Qt::TextElideMode mode)
{
    const ElidedText fitted = fit(whole, font, width, mode);
    const bool ours = widget->property(wholeTextToolTip).toBool();
    if (fitted.elided && (ours || widget->toolTip().isEmpty())) {
        if (widget->toolTip() != whole)
            widget->setToolTip(whole);
        widget->setProperty(wholeTextToolTip, true);
    } else if (!fitted.elided && ours) {
        widget->setToolTip(QString());
        widget->setProperty(wholeTextToolTip, false);
    }
    return fitted;
}

} // namespace quorvel
