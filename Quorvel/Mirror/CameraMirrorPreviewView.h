#pragma once

#include "Quorvel/Mirror/CameraMirrorStore.h"

#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>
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
    // A mask as a rounded rectangle: its size and corner radius (a circle is
    // a square whose radius is half its side), so one shape can morph into another.
    struct MaskGeometry {
        QSizeF size;
        double radius = 0;
    };
    static MaskGeometry maskGeometry(CameraMaskShape shape);
    // The mask's outline, centred on the origin.
    static QPainterPath maskPath(CameraMaskShape shape);
    static QPainterPath maskPath(const MaskGeometry& mask);
    // Draws `frame` as the preview does, centred in `box`.
    static void paintFrame(QPainter& p, const QRectF& box, const QImage& frame, CameraMaskShape shape, double zoom,
                           double rotationDegrees, bool mirrored, const QColor& outline);
    static void paintFrame(QPainter& p, const QRectF& box, const QImage& frame, const MaskGeometry& mask, double zoom,
                           double rotationDegrees, bool mirrored, const QColor& outline);

    // The spring a change of mask follows (a response of 0.3 s, damping
    // 0.75): 0 at the start, 1 once settled, overshooting a little between.
    static double maskSpring(double seconds);
    static constexpr int maskSpringMs = 600;
    static constexpr int rotationMs = 200;

    // What is drawn now, on its way to the store's values.
    double shownRotation() const { return m_rotation; }
    MaskGeometry shownMask() const { return m_mask; }

    QSize sizeHint() const override { return QSize(288, 220); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void follow();

    CameraMirrorStore& m_store;
    CameraMaskShape m_shape;
    double m_targetRotation;
    double m_rotation;
    MaskGeometry m_mask;
    QPointer<QVariantAnimation> m_turning;
    QPointer<QVariantAnimation> m_morphing;
};

} // namespace quorvel
