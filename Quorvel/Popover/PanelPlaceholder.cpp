/*
 * Stacks a symbol, a heading, a wrapped message and an empty column for extra content on a faint
 * rounded plate. The constructor sets fonts and layout but leaves the labels' colours to event,
 * which applies them on show and whenever the view environment changes. The plate looks its
 * colours up at each paint.
 */
#include "Quorvel/Popover/PanelPlaceholder.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {
PanelPlaceholder::PanelPlaceholder(const QString& symbol, const QString& title, const QString& message, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panelPlaceholder"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 28, 20, 24);
    column->setSpacing(8);
    column->addWidget(new SymbolView(symbol, 28, ink::secondary(), {}, this), 0, Qt::AlignHCenter);
    auto* heading = new QLabel(title, this);
    // Plain text shows characters such as < and & as they are, where a label would otherwise try
    // to detect markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(QuorvelFont::system(15, QFont::Bold, QuorvelFont::Design::rounded));
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* line = new QLabel(message, this);
    line->setObjectName(QStringLiteral("placeholderMessage"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignHCenter);
    line->setFont(QuorvelFont::system(11.5, QFont::Normal));
    m_message = line;
    column->addWidget(line);
    // Made without a parent; addLayout below hands it to the column, so it lives as long as the
    // widget's layout.
    m_extras = new QVBoxLayout;
    m_extras->setSpacing(8);
    column->addSpacing(6);
    column->addLayout(m_extras);
}

bool PanelPlaceholder::event(QEvent* event)
{
    // Text colours follow the colour scheme in force above.
    if (event->type() == ViewEnvironment::changeEventType() || event->type() == QEvent::Show) {
        const SystemColors colors = ViewEnvironment::colors(this);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colors.primary);
        // The heading inherits this colour. The message's palette is read only afterwards, so it
        // starts from the updated one and then overrides the text colour with the quieter one.
        setPalette(palette);
        QPalette quiet = m_message->palette();
        quiet.setColor(QPalette::WindowText, colors.secondary);
        m_message->setPalette(quiet);
    }
    return QWidget::event(event);
}

void PanelPlaceholder::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.setPen(QPen(withOpacity(colors.primary, 0.08), 1));
    p.setBrush(withOpacity(colors.primary, 0.03));
    // The half-point inset keeps the 1-point outline inside the widget, where it is not clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

} // namespace quorvel
