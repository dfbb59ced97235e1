#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRasterWindow>
#include <QRect>

#include <functional>
#include <optional>

namespace quorvel {

// One screen's frozen picture during a capture, shown over everything (the
// window manager is bypassed) with a dark veil. In area mode a drag selects a
// rectangle; in window mode the window under the pointer is lit and a click
// picks it. Esc cancels. Geometry is in global logical coordinates.
class CaptureOverlayWindow final : public QRasterWindow {
    Q_OBJECT
public:
    // `picture`: this screen's part of the frozen desktop (device pixels).
    // `windows`: the frames of the windows to pick from, top-most first;
    // empty in area mode.
    CaptureOverlayWindow(QScreen* screen, QImage picture, bool pickWindows, QList<QRect> windows);

    // The frame of the top-most listed window under a global point.
    static std::optional<QRect> windowAt(const QList<QRect>& windows, QPoint global);
    // The rectangle a drag between two points spans: a drag 100 pixels right
    // covers 100 columns.
    static QRect dragRect(QPoint from, QPoint to);

signals:
    void picked(QRect globalRect);
    void cancelled();

protected:
    void paintEvent(QPaintEvent*) override;
    void exposeEvent(QExposeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect highlighted() const; // local coordinates
    QImage m_picture;
    bool m_pickWindows;
    QList<QRect> m_windows;
    std::optional<QPoint> m_dragStart; // global
    QPoint m_pointer;                  // global
    bool m_grabbed = false;
};

} // namespace quorvel
