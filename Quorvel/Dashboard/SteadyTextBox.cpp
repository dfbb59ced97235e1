#include "Quorvel/Dashboard/SteadyTextBox.h"

#include <QEvent>
#include <QLabel>

namespace quorvel {

SteadyTextBox::SteadyTextBox(QLabel* label, QWidget* parent) : QWidget(parent), m_label(label)
{
    label->setParent(this);
    setSizePolicy(label->sizePolicy());
    m_told = extent();
}

QSize SteadyTextBox::sizeHint() const
{
    return m_label->sizeHint();
}

QSize SteadyTextBox::minimumSizeHint() const
{
    return m_label->minimumSizeHint();
}

bool SteadyTextBox::hasHeightForWidth() const
{
    return m_label->hasHeightForWidth();
}

int SteadyTextBox::heightForWidth(int width) const
{
    return m_label->heightForWidth(width);
}

SteadyTextBox::Extent SteadyTextBox::extent() const
{
    // A word-wrapped text's natural width only says how wide it would like
    // to be; at the width it was given, its height is what counts.
    if (m_label->wordWrap())
        return {QSize(), width() > 0 ? m_label->heightForWidth(width()) : -1};
    return {m_label->sizeHint(), -1};
}

void SteadyTextBox::followLabel()
{
    const Extent now = extent();
    const bool fits = width() > 0 && m_label->minimumSizeHint().width() <= width();
    if (now == m_told && fits)
        return;
    m_told = now;
    updateGeometry();
}

bool SteadyTextBox::event(QEvent* event)
{
    // The label asks its parent for a new layout whenever its text, font or
    // margins change; the box passes that on only when the size changed.
    if (event->type() == QEvent::LayoutRequest) {
        followLabel();
        return true;
    }
    if (event->type() == QEvent::Show)
        followLabel();
    return QWidget::event(event);
}

void SteadyTextBox::resizeEvent(QResizeEvent* event)
{
    m_label->setGeometry(rect());
    m_told = extent();
    QWidget::resizeEvent(event);
}

} // namespace quorvel
