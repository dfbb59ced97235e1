/*
 * Shows a frozen picture with a magnifier that follows the pointer, and reports the colour of the
 * clicked pixel. Mouse handlers keep m_pointer in window coordinates; paintEvent() places the
 * magnifier with loupeRect(), copies the surrounding picture pixels and enlarges them. Both the
 * label and the click get their colour from colorAt(), which maps window points to picture pixels.
 * The window emits picked() or cancelled() and leaves closing to its owner.
 */
#include "QuorvelKit/Platform/Linux/X11/ColorSamplerOverlayWindow.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace quorvel {
namespace {

constexpr int labelHeight = 20;

} // namespace

ColorSamplerOverlayWindow::ColorSamplerOverlayWindow(QScreen* screen, QImage picture)
    : m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("colorSamplerOverlay"));
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    setScreen(screen);
    setGeometry(screen->geometry());
    setCursor(Qt::CrossCursor);
    m_pointer = QCursor::pos(screen) - screen->geometry().topLeft();
}

// Scales each axis by picture size over window size: with a 3840-pixel picture in a 1920-point
// window, x = 100.5 reads column 201.
std::optional<QColor> ColorSamplerOverlayWindow::colorAt(const QImage& picture, QPointF local, QSizeF windowSize)
{
    // Written as negated comparisons so that a NaN size is rejected along with zero and negative
    // ones.
    if (picture.isNull() || !(windowSize.width() > 0) || !(windowSize.height() > 0))
        return std::nullopt;
    // Floor, not truncation: a point just left of the window, such as -0.2, must become -1 and
    // fail the bounds test instead of reading column 0.
    const QPoint pixel(int(std::floor(local.x() * picture.width() / windowSize.width())),
                       int(std::floor(local.y() * picture.height() / windowSize.height())));
    if (!picture.rect().contains(pixel))
        return std::nullopt;
    QColor color = picture.pixelColor(pixel);
    color.setAlpha(255);
    return color;
}

// The size is 110 × 130: an 11-pixel lens at zoom 10, plus the label strip. In a 1920-wide window
// with the pointer at x = 1850, the right edge would reach 1978, so the left edge flips to 1850 -
// 18 - 110 = 1722. The axes flip independently.
QRect ColorSamplerOverlayWindow::loupeRect(QPoint local, QSize windowSize)
{
    const int side = loupePixels * loupeZoom;
    const QSize size(side, side + labelHeight);
    QPoint origin = local + QPoint(loupeGap, loupeGap);
    if (origin.x() + size.width() > windowSize.width())
        origin.setX(local.x() - loupeGap - size.width());
    if (origin.y() + size.height() > windowSize.height())
        origin.setY(local.y() - loupeGap - size.height());
    return QRect(origin, size);
}

void ColorSamplerOverlayWindow::exposeEvent(QExposeEvent* event)
{
    QRasterWindow::exposeEvent(event);
    // Esc must reach us although the window manager never focuses this window.
    if (isExposed() && !m_grabbed) {
        requestActivate();
        m_grabbed = setKeyboardGrabEnabled(true);
    }
}

void ColorSamplerOverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(), size()), m_picture);
    // The pointer may start on another screen, in which case this window shows the picture without
    // a magnifier.
    if (!QRect(QPoint(), size()).contains(m_pointer))
        return;

    // The pixels around the pointer, each drawn loupeZoom points wide.
    const QRect loupe = loupeRect(m_pointer, size());
    const QRect lens(loupe.topLeft(), QSize(loupe.width(), loupe.width()));
    const double toPixels = m_picture.width() / double(std::max(1, width()));
    const QPoint centre(int(std::floor(m_pointer.x() * toPixels)), int(std::floor(m_pointer.y() * toPixels)));
    // Integer division gives 5 pixels on either side of the centre one, which relies on
    // loupePixels being odd.
    const QRect source(centre - QPoint(loupePixels / 2, loupePixels / 2), QSize(loupePixels, loupePixels));
    QImage enlarged(loupePixels, loupePixels, QImage::Format_RGB32);
    // Near the picture's edge part of the source lies outside it; those cells keep this black.
    enlarged.fill(Qt::black);
    {
        // Scoped so that this painter has finished with the image before it is drawn below.
        QPainter copy(&enlarged);
        copy.drawImage(QPoint(0, 0), m_picture, source);
    }
    painter.save();
    QPainterPath round;
    round.addRoundedRect(QRectF(lens), 10, 10);
    painter.setClipPath(round);
    painter.drawImage(lens, enlarged);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 2));
    painter.drawRoundedRect(QRectF(lens).adjusted(1, 1, -1, -1), 10, 10);
    const QRect middle(lens.topLeft() + QPoint(loupePixels / 2, loupePixels / 2) * loupeZoom, QSize(loupeZoom, loupeZoom));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    // The black frame lies just outside the white one, so the centre pixel stays marked on both
    // light and dark colours.
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(0, 0, -1, -1));

    const std::optional<QColor> under = colorAt(m_picture, m_pointer, size());
    const QRect label(loupe.left(), lens.bottom() + 3, loupe.width(), labelHeight - 3);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRoundedRect(label, 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, under ? under->name(QColor::HexRgb).toUpper() : QString());
}

void ColorSamplerOverlayWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit cancelled();
}

void ColorSamplerOverlayWindow::mousePressEvent(QMouseEvent* event)
{
    m_pointer = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        emit cancelled();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A click that maps outside the picture emits nothing, and picking continues.
    if (const std::optional<QColor> color = colorAt(m_picture, event->position(), size()))
        emit picked(*color);
}

void ColorSamplerOverlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = event->position().toPoint();
    update();
}

} // namespace quorvel
