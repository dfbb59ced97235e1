/*
 * Keeps the full text beside the cut text that QLabel shows. refit() derives the second from the
 * first and runs after a change of text, width or font; it also updates the tooltip and asks the
 * layout to measure again. heightForWidth() makes its own trial fit for the width it is asked
 * about and changes nothing.
 */
#include "QuorvelWidgets/Views/ElidedLinesLabel.h"

#include "QuorvelWidgets/Views/ElidedText.h"

#include <QEvent>
#include <QResizeEvent>

namespace quorvel {

ElidedLinesLabel::ElidedLinesLabel(const QString& text, int maxLines, QWidget* parent)
    : QLabel(parent), m_whole(text), m_maxLines(maxLines)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false); // the lines are broken here, at the width the label has
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    refit();
}

void ElidedLinesLabel::setWholeText(const QString& text)
{
    if (text == m_whole)
        return;
    m_whole = text;
    refit();
}

double ElidedLinesLabel::room(int width) const
{
    const QMargins m = contentsMargins();
    return width - m.left() - m.right() - 2 * margin();
}

int ElidedLinesLabel::heightForWidth(int width) const
{
    const double r = room(width);
    // The lines come joined with breaks, so two breaks mean three lines; with no room at all it
    // counts one.
    const int lines = r > 0 ? int(ElidedText::fitLines(m_whole, font(), r, m_maxLines).shown.count(QLatin1Char('\n'))) + 1 : 1;
    const QMargins m = contentsMargins();
    return lines * fontMetrics().lineSpacing() + m.top() + m.bottom() + 2 * margin();
}

QSize ElidedLinesLabel::sizeHint() const
{
    const int w = width() > 0 ? width() : QLabel::sizeHint().width();
    return {QLabel::sizeHint().width(), heightForWidth(w)};
}

QSize ElidedLinesLabel::minimumSizeHint() const
{
    return {0, fontMetrics().lineSpacing()};
}

void ElidedLinesLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // refit() ends in updateGeometry(), which can bring another resize; a change of height alone
    // stops here instead of refitting in circles.
    if (event->size().width() != m_fittedWidth)
        refit();
}

void ElidedLinesLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refit();
}

void ElidedLinesLabel::refit()
{
    m_fittedWidth = width();
    // Before its first layout the label has no width: it shows the first line
    // whole until it is given one.
    const double r = room(width());
    const ElidedText fitted = r > 0 ? ElidedText::fitLines(m_whole, font(), r, m_maxLines)
                                    : ElidedText{m_whole.section(QLatin1Char('\n'), 0, 0), false};
    ElidedText::showWholeAsToolTip(this, m_whole, fitted.elided);
    if (text() != fitted.shown)
        setText(fitted.shown);
    updateGeometry();
}

} // namespace quorvel
