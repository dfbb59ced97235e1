#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRasterWindow>
#include <QRect>

#include <optional>

namespace quorvel {

// One screen's frozen picture while the user picks a colour, shown over
// everything (the window manager is bypassed) with a loupe beside the
// pointer: the pixels around it enlarged, the one under it framed, and its
// hexadecimal value. A left click picks that pixel; Esc or a right click
// cancels. Geometry is in global logical coordinates.
class ColorSamplerOverlayWindow final : public QRasterWindow {
    Q_OBJECT
public:
    // Pixels shown across the loupe, and how large each is drawn.
    static constexpr int loupePixels = 11;
    static constexpr int loupeZoom = 10;
    static constexpr int loupeGap = 18; // between the pointer and the loupe

    // `picture`: this screen's part of the frozen desktop (device pixels).
    ColorSamplerOverlayWindow(QScreen* screen, QImage picture);

    // The colour of the picture under a point of the window (logical), none outside it.
    static std::optional<QColor> colorAt(const QImage& picture, QPointF local, QSizeF windowSize);
    // Where the loupe goes for the pointer at `local`: below and right of it,
    // flipped to the other side of an edge it would cross.
    static QRect loupeRect(QPoint local, QSize windowSize);

signals:
    void picked(QColor color);
    void cancelled();

protected:
    void paintEvent(QPaintEvent*) override;
    void exposeEvent(QExposeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    QPoint m_pointer; // local
    bool m_grabbed = false;
};

} // namespace quorvel
