#include "Quorvel/WindowSnap/SnapZonePreviewWindow.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace quorvel {

namespace {

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The outline's outer and inner edges for a window of `size`.
QRectF outerRect(QSize size)
{
    const double i = SnapZonePreviewView::inset;
    return QRectF(i, i, size.width() - 2 * i, size.height() - 2 * i);
}

} // namespace

SnapZonePreviewView::SnapZonePreviewView(bool composited, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                          | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint),
      m_composited(composited)
{
    setWindowTitle(QStringLiteral("Snap Preview"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_composited)
        setAttribute(Qt::WA_TranslucentBackground);
}

QRegion SnapZonePreviewView::borderRegion(QSize size)
{
    const QRectF outer = outerRect(size);
    const double w = borderWidth;
    // Each edge as a region of its own: a polygon of the ring would lose its hole.
    const QRegion outside(roundedRect(outer, cornerRadius).toFillPolygon().toPolygon());
    const QRegion inside(roundedRect(outer.adjusted(w, w, -w, -w), std::max(0.0, cornerRadius - w)).toFillPolygon().toPolygon());
    return outside.subtracted(inside);
}

void SnapZonePreviewView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_composited)
        setMask(borderRegion(size()));
}

void SnapZonePreviewView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = ViewEnvironment::colors(this).accent;
    const QRectF outer = outerRect(size());
    if (m_composited) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(accent, 0.25));
        p.drawPath(roundedRect(outer, cornerRadius));
    } else {
        // The window is cut to the border: what is left is painted solid.
        p.fillRect(rect(), accent);
        return;
    }
    // A border inside the shape: the shape inset by half the line width.
    const double half = borderWidth / 2;
    QPen pen(accent, borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(outer.adjusted(half, half, -half, -half), cornerRadius - half));
}

SnapZonePreviewWindow::SnapZonePreviewWindow(bool composited)
    : m_view(std::make_unique<SnapZonePreviewView>(composited))
{
    // Styled and its window system's window made now: the first show then only maps it.
    m_view->ensurePolished();
    m_view->winId();
}

SnapZonePreviewWindow::~SnapZonePreviewWindow() = default;

void SnapZonePreviewWindow::show(const QRect& frame)
{
    // Desktop pixels to the device-independent ones Qt places windows in.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QRect placed(QPoint(static_cast<int>(std::lround(frame.x() / ratio)), static_cast<int>(std::lround(frame.y() / ratio))),
                       QSize(static_cast<int>(std::lround(frame.width() / ratio)),
                             static_cast<int>(std::lround(frame.height() / ratio))));
    m_view->setGeometry(placed);
    if (!m_view->isVisible())
        m_view->show();
    m_view->raise();
    m_view->update();
}

void SnapZonePreviewWindow::hide()
{
    m_view->hide();
}

} // namespace quorvel
