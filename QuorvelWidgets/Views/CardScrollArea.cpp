/*
 * Wraps a content widget in a transparent, vertically scrolling area and styles its scroll bar
 * from the view environment. Fills are switched off on the area, the viewport and the content,
 * since one left on would cover the surface behind. event() runs applyScheme() when the
 * environment, the parent or the visibility changes.
 */
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QScrollBar>

namespace quorvel {

CardScrollArea::CardScrollArea(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes through what it holds rather than stopping at the area itself.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    if (content)
        setContent(content);
    applyScheme();
}

// `content` must not be null, as it is used right after setWidget(); the constructor checks before
// calling. QScrollArea deletes the widget it held before.
void CardScrollArea::setContent(QWidget* content)
{
    setWidget(content);
    // setWidget() turns the content's own fill on.
    content->setAutoFillBackground(false);
}

void CardScrollArea::applyScheme()
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const int scheme = int(ViewEnvironment::colorScheme(this));
    // m_scheme starts at -1, which no scheme equals, so the first call builds the style sheet;
    // later ones rebuild it only for a different scheme.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    const QColor handle = withOpacity(colors.secondary, 0.45);
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 2px 1px 2px 1px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(QStringLiteral("rgba(%1, %2, %3, %4)")
                     .arg(handle.red())
                     .arg(handle.green())
                     .arg(handle.blue())
                     .arg(handle.alpha())));
}

bool CardScrollArea::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        applyScheme();
    return QScrollArea::event(event);
}

} // namespace quorvel
