/*
 * Shows one placed widget as a frameless, translucent window that is kept below others. It paints
 * the entry it was last given and handles dragging itself: press stores an offset, move follows
 * the pointer, release snaps the window and reports where it landed. Choices from the context menu
 * are only emitted as signals with the widget's id; the window does not change its own size or
 * entry until setFamily() or setEntry() is called.
 */
#include "QuorvelWidgets/Host/WidgetWindow.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DesktopWidgetWindows.h"
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetSnap.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quorvel {

WidgetWindow::WidgetWindow(const QUuid& id, const WidgetSupport& widget, WidgetFamily family,
                           DesktopWidgetWindows* desktop, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool | Qt::NoDropShadowWindowHint),
      m_id(id), m_widget(widget), m_nameKey(widget.descriptor.displayName), m_family(family), m_desktop(desktop)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The title is translated here, while m_nameKey keeps the untranslated key so that
    // changeEvent() can look it up again in a new language.
    setWindowTitle(kit::tr(widget.descriptor.displayName));
    setFixedSize(widgetSize(family));
}

WidgetWindow::~WidgetWindow() = default;

void WidgetWindow::setFamily(WidgetFamily family)
{
    // A size the widget does not support is ignored, so m_family keeps its value and the window
    // its size.
    if (family == m_family || !m_widget.descriptor.supports(family))
        return;
    m_family = family;
    setFixedSize(widgetSize(family));
    update();
}

void WidgetWindow::setEntry(std::shared_ptr<const WidgetEntry> entry)
{
    m_entry = std::move(entry);
    update();
}

void WidgetWindow::place(QPoint topLeft)
{
    move(topLeft);
    // The native window exists from here on: its states are set before it
    // maps, so the window manager places it below from the start.
    if (m_desktop)
        m_desktop->keepOnDesktop(winId());
    show();
}

void WidgetWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(kit::tr(m_nameKey));
}

void WidgetWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Repeated for shows that do not come through place(), such as a hidden window shown again.
    if (m_desktop)
        m_desktop->keepOnDesktop(winId());
}

void WidgetWindow::paintEvent(QPaintEvent*)
{
    // Until the first entry arrives nothing is drawn, and the window stays transparent.
    if (!m_entry)
        return;
    QPainter painter(this);
    paintWidget(painter, QRectF(rect()), m_widget, m_family, *m_entry);
}

void WidgetWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The offset from window corner to pointer stays fixed during a drag: pressed at (510,
        // 320) with the corner at (500, 300) it is (10, 20), so a pointer at (600, 400) puts the
        // corner at (590, 380).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void WidgetWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts as a drop only if this window took the left press before it.
    if (event->button() != Qt::LeftButton || !m_dragOffset) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragOffset.reset();
    const QPoint dropped = event->globalPosition().toPoint();
    // The screen under the pointer decides, not the one holding most of the window; a point on no
    // screen falls back to the window's current one.
    const QScreen* target = QGuiApplication::screenAt(dropped);
    if (!target)
        target = screen();
    if (target) {
        const QPoint snapped = snappedWidgetPosition(pos(), size(), target->availableGeometry());
        move(snapped);
        // Sent after the move, with the snapped corner rather than the raw drop point. A plain
        // click without dragging ends here too.
        emit moved(m_id, snapped, target->name());
    }
    event->accept();
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Edit Widget…")), this, [this] { emit editRequested(m_id); });
    QMenu* sizes = menu.addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Size")));
    // The group makes the sizes exclusive, with the current one checked; owned by the submenu, it
    // goes away with it.
    auto* group = new QActionGroup(sizes);
    for (WidgetFamily family : m_widget.descriptor.families) {
        QAction* action = sizes->addAction(displayName(family));
        action->setCheckable(true);
        action->setChecked(family == m_family);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, family] { emit resizeRequested(m_id, family); });
    }
    menu.addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove Widget")), this,
                   [this] { emit removeRequested(m_id); });
    menu.addSeparator();
    menu.addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Widget…")), this, [this] { emit addRequested(); });
    // exec() returns once the menu has closed, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

} // namespace quorvel
