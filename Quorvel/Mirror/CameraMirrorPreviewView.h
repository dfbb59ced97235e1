#pragma once

#include "Quorvel/Mirror/CameraMirrorStore.h"

#include <QPainterPath>
#include <QWidget>

namespace quorvel {

// The live picture inside its mask: aspect-filled, mirrored, zoomed about its
// centre, turned clockwise with its mask and outlined; dimmed while the
// camera is not running. It takes no mouse events.
class CameraMirrorPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit CameraMirrorPreviewView(CameraMirrorStore& store, QWidget* parent = nullptr);

    // The mask's size (rectangle 288 x 216, squircle 220 x 220, circle 216 x 216).
    static QSizeF maskSize(CameraMaskShape shape);
    // The mask's outline, centred on the origin.
    static QPainterPath maskPath(CameraMaskShape shape);
    // Draws `frame` as the preview does, centred in `box`.
    static void paintFrame(QPainter& p, const QRectF& box, const QImage& frame, CameraMaskShape shape, double zoom,
                           double rotationDegrees, bool mirrored, const QColor& outline);

    QSize sizeHint() const override { return QSize(288, 220); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CameraMirrorStore& m_store;
};

} // namespace quorvel
