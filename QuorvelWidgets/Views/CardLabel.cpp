/*
 * Draws a label's text in a colour taken from the view environment. Constructor, setHue() and
 * event() lead to applyTone(), which picks the colour and writes it to the widget's palette as
 * WindowText. A hue, once set, wins over the tone.
 */
#include "QuorvelWidgets/Views/CardLabel.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

namespace quorvel {

CardLabel::CardLabel(const QString& text, const QFont& font, Tone tone, QWidget* parent)
    : QLabel(parent), m_tone(tone)
{
    // Outside text may reach labels (addresses, names): never rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    applyTone();
}

void CardLabel::applyTone()
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QColor color = m_hue                       ? textHue(colors.*m_hue, ViewEnvironment::colorScheme(this))
                         : m_tone == Tone::primary   ? colors.primary
                         : m_tone == Tone::secondary ? colors.secondary
                                                     : CardStyle::tertiary(colors);
    QPalette p = palette();
    // Leaves the palette alone when the colour already matches, so repeated show or environment
    // events cost no palette change.
    if (p.color(QPalette::WindowText) == color)
        return;
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void CardLabel::setHue(QColor SystemColors::*hue)
{
    m_hue = hue;
    applyTone();
}

bool CardLabel::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        applyTone();
    return QLabel::event(event);
}

} // namespace quorvel
