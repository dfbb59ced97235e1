/*
 * Paints the store's current frame through a mask and keeps two things from jumping: the turn and
 * the mask's outline. A new frame only schedules a repaint, while a change of state goes through
 * follow(), which compares the store's values with the targets it last took and starts an
 * animation for each that differs. The animations write the shown rotation and mask. Painting
 * reads those two, but takes zoom, mirroring and the frame straight from the store.
 */
#include "Quorvel/Mirror/CameraMirrorPreviewView.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

// Shown values and targets both start from the store, so the first paint is already at rest and
// nothing animates. The store is held by reference and must outlive the view.
CameraMirrorPreviewView::CameraMirrorPreviewView(CameraMirrorStore& store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_shape(store.maskShape())
    , m_targetRotation(store.rotationDegrees())
    , m_rotation(store.rotationDegrees())
    , m_mask(maskGeometry(store.maskShape()))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(220);
    connect(&m_store, &CameraMirrorStore::frameChanged, this, qOverload<>(&QWidget::update));
    connect(&m_store, &CameraMirrorStore::changed, this, &CameraMirrorPreviewView::follow);
}

double CameraMirrorPreviewView::maskSpring(double seconds)
{
    // A damped spring let go from rest: stiffness from the response (the
    // period it would swing with undamped), damping a fraction of critical.
    constexpr double response = 0.3;
    constexpr double damping = 0.75;
    constexpr double omega = 2 * M_PI / response;
    // With these numbers omega is about 20.9 and damped about 13.9 radians per second. The damping
    // must stay below 1: at 1 the root is 0, and the return line divides by it.
    const double damped = omega * std::sqrt(1 - damping * damping);
    if (seconds <= 0)
        return 0;
    // The peak comes at about 0.23 s with a value near 1.028. By 0.6 s the rest is around a
    // ten-thousandth, so the run can end there unseen.
    return 1 - std::exp(-damping * omega * seconds)
                   * (std::cos(damped * seconds) + damping * omega / damped * std::sin(damped * seconds));
}

// Turns and mask changes move to the store's new values: a turn eases in and
// out over 0.2 s from where the picture is now, a mask springs from its shape
// now to the new one. Anything else redraws at once.
void CameraMirrorPreviewView::follow()
{
    const double rotation = m_store.rotationDegrees();
    // Compared with the target and not with the shown angle, so a zoom change in the middle of a
    // turn does not restart it.
    if (rotation != m_targetRotation) {
        m_targetRotation = rotation;
        // A finished animation has deleted itself and left the QPointer null. One still running is
        // stopped, or two would write m_rotation by turns.
        if (m_turning)
            m_turning->stop();
        auto* turning = new QVariantAnimation(this);
        turning->setStartValue(m_rotation);
        turning->setEndValue(rotation);
        turning->setDuration(rotationMs);
        turning->setEasingCurve(QEasingCurve::InOutQuad);
        connect(turning, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_rotation = value.toDouble();
            update();
        });
        turning->start(QAbstractAnimation::DeleteWhenStopped);
        m_turning = turning;
    }
    if (m_store.maskShape() != m_shape) {
        m_shape = m_store.maskShape();
        if (m_morphing)
            m_morphing->stop();
        // Copied before the run starts, because each step overwrites m_mask and the blend needs a
        // fixed starting point.
        const MaskGeometry from = m_mask;
        const MaskGeometry to = maskGeometry(m_shape);
        auto* morphing = new QVariantAnimation(this);
        morphing->setStartValue(0.0);
        morphing->setEndValue(1.0);
        morphing->setDuration(maskSpringMs);
        connect(morphing, &QVariantAnimation::valueChanged, this, [this, from, to](const QVariant& value) {
            const double t = value.toDouble();
            // The value runs linearly, so t is the share of 600 ms gone: 0.5 asks the spring for
            // 0.3 s, about 1.013. The last step is set to exactly 1, so the mask lands on its
            // target.
            const double k = t >= 1.0 ? 1.0 : maskSpring(t * maskSpringMs / 1000.0);
            const auto mix = [k](double a, double b) { return a + (b - a) * k; };
            // Since k passes 1 for a while, values overrun: from circle to rectangle the radius
            // goes from 108 past 14 to about 11.3. The floor keeps it from turning negative.
            m_mask = {QSizeF(mix(from.size.width(), to.size.width()), mix(from.size.height(), to.size.height())),
                      std::max(0.0, mix(from.radius, to.radius))};
            update();
        });
        morphing->start(QAbstractAnimation::DeleteWhenStopped);
        m_morphing = morphing;
    }
    update();
}

QSizeF CameraMirrorPreviewView::maskSize(CameraMaskShape shape)
{
    switch (shape) {
    case CameraMaskShape::rectangle:
        return {288, 216};
    case CameraMaskShape::squircle:
        return {220, 220};
    case CameraMaskShape::circle:
        return {216, 216};
    }
    return {220, 220};
}

CameraMirrorPreviewView::MaskGeometry CameraMirrorPreviewView::maskGeometry(CameraMaskShape shape)
{
    const QSizeF size = maskSize(shape);
    switch (shape) {
    case CameraMaskShape::rectangle:
        return {size, 14};
    case CameraMaskShape::squircle:
        return {size, 32};
    case CameraMaskShape::circle:
        return {size, size.width() / 2};
    }
    return {size, 0};
}

QPainterPath CameraMirrorPreviewView::maskPath(const MaskGeometry& mask)
{
    const QRectF box(QPointF(-mask.size.width() / 2, -mask.size.height() / 2), mask.size);
    // From squircle to circle the overrun asks for a radius near 110 on a side of about 216, so it
    // is held to half the shorter side.
    const double radius = std::min(mask.radius, std::min(mask.size.width(), mask.size.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QPainterPath CameraMirrorPreviewView::maskPath(CameraMaskShape shape)
{
    return maskPath(maskGeometry(shape));
}

void CameraMirrorPreviewView::paintFrame(QPainter& p, const QRectF& box, const QImage& frame, CameraMaskShape shape,
                                         double zoom, double rotationDegrees, bool mirrored, const QColor& outline)
{
    paintFrame(p, box, frame, maskGeometry(shape), zoom, rotationDegrees, mirrored, outline);
}

void CameraMirrorPreviewView::paintFrame(QPainter& p, const QRectF& box, const QImage& frame, const MaskGeometry& shape,
                                         double zoom, double rotationDegrees, bool mirrored, const QColor& outline)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(box.center());
    p.rotate(rotationDegrees); // clockwise on screen
    const QPainterPath mask = maskPath(shape);
    // The inner save holds the clip and the flip. Both are undone before the outline is stroked,
    // as the clip would cut away the outer half of the line.
    p.save();
    p.setClipPath(mask);
    p.fillPath(mask, QColor(0, 0, 0, 200));
    if (!frame.isNull()) {
        // Aspect-fill the mask, then zoom about the centre.
        const QSizeF area = shape.size * zoom;
        // A 1280 x 720 frame in the 288 x 216 mask becomes 384 x 216 at zoom 1, losing 48 on each
        // side. At zoom 2 it is 768 x 432 behind the same mask.
        const QSizeF filled = QSizeF(frame.size()).scaled(area, Qt::KeepAspectRatioByExpanding);
        if (mirrored)
            p.scale(-1, 1);
        p.drawImage(QRectF(QPointF(-filled.width() / 2, -filled.height() / 2), filled), frame);
    }
    p.restore();
    p.strokePath(mask, QPen(outline, 1));
    p.restore();
}

void CameraMirrorPreviewView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.setOpacity(m_store.isRunning() ? 1.0 : 0.3);
    paintFrame(p, QRectF(rect()), m_store.frame(), m_mask, m_store.zoomFactor(), m_rotation, m_store.isMirrored(),
               withOpacity(colors.secondary, 0.25));
}

} // namespace quorvel
