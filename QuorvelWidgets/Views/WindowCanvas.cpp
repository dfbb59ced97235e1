/*
 * Fills the area behind a window's content with the theme's canvas and hands the scheme's colours
 * to standard widgets through the palette. The palette is set from event(), when the environment
 * or the parent changes, while painting looks the theme up each time.
 */
#include "QuorvelWidgets/Views/WindowCanvas.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

WindowCanvas::WindowCanvas(QWidget* content, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the content a child of this widget, which then owns it and passes its
    // palette down.
    layout->addWidget(content);
}

bool WindowCanvas::event(QEvent* event)
{
    // A new parent can bring another scheme. Setting the palette raises neither of these two
    // events, so this does not call itself again.
    if (event->type() == ViewEnvironment::changeEventType() || event->type() == QEvent::ParentChange)
        applyPalette();
    return QWidget::event(event);
}

void WindowCanvas::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ViewEnvironment::theme(this).canvas);
}

void WindowCanvas::applyPalette()
{
    const QuorvelTheme theme = ViewEnvironment::theme(this);
    const SystemColors colors = ViewEnvironment::colors(this);
    // Starting from the current palette keeps the roles not set below.
    QPalette p = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
            p.setColor(group, role, colors.primary);
        p.setColor(group, QPalette::PlaceholderText, colors.secondary);
        p.setColor(group, QPalette::Window, theme.canvas);
        p.setColor(group, QPalette::Base, theme.surface);
        p.setColor(group, QPalette::AlternateBase, theme.surfaceRaised);
        p.setColor(group, QPalette::Button, theme.surfaceRaised);
        p.setColor(group, QPalette::ToolTipBase, theme.surfaceRaised);
    }
    // Disabled text takes the secondary ink so that it stands apart from active text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, colors.secondary);
    setPalette(p);
}

} // namespace quorvel
