/*
 * Paints the frozen picture under a veil and turns pointer input into one global rectangle or a
 * cancellation. Mouse handlers store m_pointer and m_dragStart in global coordinates and request a
 * repaint; highlighted() derives the lit area from them, and paintEvent() leaves that area
 * unveiled. In window mode the press itself picks, while in area mode the press starts a drag and
 * the release ends it. The window does not close itself: it just emits picked() or cancelled().
 */
#include "QuorvelKit/Platform/Linux/X11/CaptureOverlayWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quorvel {
namespace {

constexpr int smallestSelection = 2; // a shorter drag is a slip, not a selection
constexpr int veilAlpha = 110;

} // namespace

CaptureOverlayWindow::CaptureOverlayWindow(QScreen* screen, QImage picture, bool pickWindows, QList<QRect> windows)
    : m_picture(std::move(picture))
    , m_pickWindows(pickWindows)
    , m_windows(std::move(windows))
{
    setObjectName(QStringLiteral("captureOverlay"));
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    setScreen(screen);
    setGeometry(screen->geometry());
    setCursor(Qt::CrossCursor);
    // Seeded here so that window mode can light a frame on the first paint, before the mouse
    // moves.
    m_pointer = QCursor::pos(screen);
}

std::optional<QRect> CaptureOverlayWindow::windowAt(const QList<QRect>& windows, QPoint global)
{
    for (const QRect& frame : windows)
        if (frame.contains(global))
            return frame;
    return std::nullopt;
}

// Built from a corner and a size, since a QRect from two corners would count both end pixels.
// Dragging from (50, 40) to (10, 100) gives origin (10, 40) and size 40 × 60; a click without
// movement gives an empty rectangle.
QRect CaptureOverlayWindow::dragRect(QPoint from, QPoint to)
{
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QSize(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
}

QRect CaptureOverlayWindow::highlighted() const
{
    QRect global;
    if (m_pickWindows)
        global = windowAt(m_windows, m_pointer).value_or(QRect());
    else if (m_dragStart)
        global = dragRect(*m_dragStart, m_pointer);
    // On a screen whose origin is (1920, 0), a global left edge of 2000 becomes 80. The clipping
    // affects painting alone: picked() carries the unclipped global rectangle.
    return global.translated(-geometry().topLeft()).intersected(QRect(QPoint(), size()));
}

void CaptureOverlayWindow::exposeEvent(QExposeEvent* event)
{
    QRasterWindow::exposeEvent(event);
    // Esc must reach us although the window manager never focuses this window.
    if (isExposed() && !m_grabbed) {
        requestActivate();
        // The result is stored, so a grab that fails is tried again at the next expose.
        m_grabbed = setKeyboardGrabEnabled(true);
    }
}

void CaptureOverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all(QPoint(), size());
    painter.drawImage(all, m_picture);
    const QRect lit = highlighted();
    QRegion veil(all);
    if (!lit.isEmpty())
        veil -= QRegion(lit);
    painter.setClipRegion(veil);
    painter.fillRect(all, QColor(0, 0, 0, veilAlpha));
    painter.setClipping(false);
    if (lit.isEmpty())
        return;
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1));
    // A one-pixel outline extends one pixel past the rectangle's width and height, so it is shrunk
    // to stay inside the lit area.
    painter.drawRect(lit.adjusted(0, 0, -1, -1));
    if (!m_pickWindows) {
        const QString label = QStringLiteral("%1 × %2").arg(lit.width()).arg(lit.height());
        const QRect text = painter.fontMetrics().boundingRect(label).adjusted(-6, -3, 6, 3);
        QRect tag(lit.bottomRight() - QPoint(text.width(), -6), text.size());
        // Moves the tag back by its overflow: with the window's bottom at 1079 and the tag's at
        // 1095, it rises by 16. A tag that fits moves by 0.
        tag = tag.translated(std::min(0, all.right() - tag.right()), std::min(0, all.bottom() - tag.bottom()));
        painter.fillRect(tag, QColor(0, 0, 0, 170));
        painter.drawText(tag, Qt::AlignCenter, label);
    }
}

void CaptureOverlayWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit cancelled();
}

void CaptureOverlayWindow::mousePressEvent(QMouseEvent* event)
{
    m_pointer = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        emit cancelled();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pickWindows) {
        if (const auto frame = windowAt(m_windows, m_pointer))
            emit picked(*frame);
        return;
    }
    m_dragStart = m_pointer;
    update();
}

void CaptureOverlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = event->globalPosition().toPoint();
    update();
}

void CaptureOverlayWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragStart)
        return;
    m_pointer = event->globalPosition().toPoint();
    const QRect selection = dragRect(*m_dragStart, m_pointer);
    // Reset before the size test, so a slip also ends the drag and removes its highlight.
    m_dragStart.reset();
    update();
    if (selection.width() < smallestSelection || selection.height() < smallestSelection)
        return;
    emit picked(selection);
}

} // namespace quorvel
