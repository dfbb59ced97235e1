/*
 * Cuts texts to a width and reports whether anything was lost. fit() handles one line; fitLines()
 * lets QTextLayout find the breaks and hands the last permitted line to fit(). The elided flag
 * then drives showWholeAsToolTip(), which fitInto() calls in the same step; a caller of fit() or
 * fitLines() calls it itself if it wants the tooltip.
 */
#include "QuorvelWidgets/Views/ElidedText.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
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

ElidedText ElidedText::fitLines(const QString& whole, const QFont& font, double width, int maxLines)
{
    if (maxLines <= 1)
        return fit(whole, font, width);
    // QTextLayout breaks at a line separator, not at "\n".
    const QString text = QString(whole).replace(QLatin1Char('\n'), QChar::LineSeparator);
    // The slice of a line can end in the separator or space it broke at; trimming drops these, and
    // separators inside the remaining text become spaces.
    const auto plain = [](QString line) { return line.replace(QChar::LineSeparator, QLatin1Char(' ')).trimmed(); };
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    bool elided = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1.0));
        // With maxLines 3 this holds once two lines are stored: the third takes all the text from
        // its start, beyond what the layout would place on it, so fit() can see whether the rest
        // is too long.
        if (lines.size() == maxLines - 1) {
            const ElidedText last = fit(plain(text.mid(line.textStart())), font, width);
            lines.append(last.shown);
            elided = last.elided;
            break;
        }
        lines.append(plain(text.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return {lines.join(QLatin1Char('\n')), elided};
}

void ElidedText::showWholeAsToolTip(QWidget* widget, const QString& whole, bool elided)
{
    const bool ours = widget->property(wholeTextToolTip).toBool();
    // A tooltip set without the mark matches neither branch and stays.
    if (elided && (ours || widget->toolTip().isEmpty())) {
        if (widget->toolTip() != whole)
            widget->setToolTip(whole);
        widget->setProperty(wholeTextToolTip, true);
    } else if (!elided && ours) {
        widget->setToolTip(QString());
        widget->setProperty(wholeTextToolTip, false);
    }
}

ElidedText ElidedText::fitInto(QWidget* widget, const QString& whole, const QFont& font, double width,
                               Qt::TextElideMode mode)
{
    const ElidedText fitted = fit(whole, font, width, mode);
    showWholeAsToolTip(widget, whole, fitted.elided);
    return fitted;
}

} // namespace quorvel
