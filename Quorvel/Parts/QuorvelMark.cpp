/*
 * Draws a line mark with a dot and a halo, and can bring it to life in stages. The line draws
 * itself first, then settle lets the dot spring in and starts a short delay, after which
 * startBreathing loops the halo. m_drawn, m_breathing and m_breath carry the progress, and
 * geometry turns them into sizes and opacities for paintEvent. Hiding the widget or deactivating
 * its window pauses the stages, and reduced motion replaces them with a still mark.
 */
#include "Quorvel/Parts/QuorvelMark.h"

#include "Quorvel/Parts/MotionPreference.h"
#include "Quorvel/Parts/QuorvelBrand.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace quorvel {

namespace {

// These lengths are in units of a square grid of this side; geometry scales them to the widget. At
// 512 pixels one unit is 0.5, so the 74 wide line becomes 37.
constexpr double gridSide = 1024;
constexpr double markLineWidth = 74;
constexpr double tileRadius = 230;
constexpr double haloDiameter = 168;
// How far the breathing halo swells, as a multiple of its diameter.
constexpr double maxHaloScale = 1.45;
// The time between two pictures of the breathing halo.
constexpr qint64 breathFrameMs = 66;
constexpr double dotDiameter = 100;
constexpr QPointF dotCenter(874, 600);
constexpr Spring dotSpring{0.4, 0.55};

double easeInOut(double t)
{
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    // The clamp keeps a value slightly outside 0 to 1 from reaching the curve.
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

} // namespace

QList<QPointF> PulseMShape::points(const QRectF& rect)
{
    // Scales by the shorter side and starts at the top left, so in a rectangle that is not square
    // the shape is not centred. The mark passes a centred square.
    const double u = std::min(rect.width(), rect.height()) / gridSide;
    QList<QPointF> out;
    for (const QPointF& g : gridPoints)
        out.append(QPointF(rect.left() + g.x() * u, rect.top() + g.y() * u));
    return out;
}

QPainterPath PulseMShape::path(const QRectF& rect)
{
    return trimmed(rect, 1);
}

// Returns the first part of the line, measured by length rather than by number of points. With
// segments of 100, 300 and 600, a fraction of 0.25 leaves 250 to spend: the first segment is taken
// whole and the second stops at 150 of 300.
QPainterPath PulseMShape::trimmed(const QRectF& rect, double fraction)
{
    const QList<QPointF> pts = points(rect);
    QPainterPath path(pts.front());
    // NaN passes through clamp unchanged, so it is turned into 0 first; a fraction of 0 gives a
    // path with just its start point.
    const double f = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    double total = 0;
    for (qsizetype i = 1; i < pts.size(); ++i)
        total += QLineF(pts[i - 1], pts[i]).length();
    double left = total * f;
    for (qsizetype i = 1; i < pts.size() && left > 0; ++i) {
        const QLineF segment(pts[i - 1], pts[i]);
        // A segment of length zero is taken here too, so the division below never has a zero
        // divisor.
        if (segment.length() <= left) {
            path.lineTo(pts[i]);
            left -= segment.length();
        } else {
            path.lineTo(segment.pointAt(left / segment.length()));
            left = 0;
        }
    }
    return path;
}

QuorvelMark::QuorvelMark(bool showsTile, bool animated, const MotionPreference& motion, QWidget* parent)
    : QWidget(parent)
    , m_showsTile(showsTile)
    , m_animated(animated)
    , m_motion(&motion)
    , m_dotSpring(new SpringAnimator(dotSpring, 0.2, this))
    , m_step(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("Quorvel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_draw.setStartValue(0.0);
    // Stops short of 1 on purpose for geometry, which treats 1 as complete: the dot and halo stay
    // hidden until settle sets that value.
    m_draw.setEndValue(0.999);
    m_draw.setDuration(drawMs);
    m_draw.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_draw, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_drawn = v.toDouble();
        update();
    });
    connect(&m_draw, &QVariantAnimation::finished, this, &QuorvelMark::settle);

    // One loop: out and back, eased each way.
    m_breathe.setStartValue(0.0);
    // The second half runs backwards: 0.5 and 1.5 both give 0.5 before easing, so the loop joins
    // without a jump.
    m_breathe.setEndValue(2.0);
    m_breathe.setDuration(2 * breathMs);
    m_breathe.setLoopCount(-1);
    connect(&m_breathe, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double t = v.toDouble();
        // Updated at every tick, even when the repaint below is skipped, so a paint for another
        // reason shows the current swell.
        m_breath = easeInOut(t <= 1 ? t : 2 - t);
        // A slow, soft swell: a picture every breathFrameMs is smooth enough,
        // and the window costs a fraction of what 60 pictures a second did.
        if (m_breathPainted.isValid() && m_breathPainted.elapsed() < breathFrameMs)
            return;
        m_breathPainted.start();
        // Only the halo changes: the rest of the mark, and what lies behind
        // it, is not painted again at every frame.
        const Geometry g = geometry();
        const QSizeF widest = g.halo.size() * maxHaloScale;
        // Covers the halo at its widest, so the region also clears a larger earlier picture. The 2
        // extra pixels take in the soft edge.
        update(QRectF(g.halo.center() - QPointF(widest.width(), widest.height()) / 2, widest).toAlignedRect().adjusted(-2, -2, 2, 2));
    });

    connect(m_dotSpring, &SpringAnimator::valueChanged, this, [this] { update(); });
    m_step->setSingleShot(true);
    m_step->setInterval(settleMs);
    connect(m_step, &QTimer::timeout, this, &QuorvelMark::startBreathing);
    connect(&motion, &MotionPreference::reduceMotionChanged, this, &QuorvelMark::motionChanged);
}

QuorvelMark::~QuorvelMark() = default;

// The single test for motion. geometry, the event handlers and motionChanged all go by it, so the
// still and moving states cannot disagree.
bool QuorvelMark::isAnimating() const
{
    return m_animated && m_motion && !m_motion->reduceMotion();
}

bool QuorvelMark::hasRunningAnimation() const
{
    return m_draw.state() == QAbstractAnimation::Running || m_breathe.state() == QAbstractAnimation::Running
        || m_dotSpring->isRunning() || m_step->isActive();
}

// Hides QWidget::geometry within this class; a call here gives the mark's layout, not the widget's
// place in its parent.
QuorvelMark::Geometry QuorvelMark::geometry() const
{
    Geometry g;
    const double side = std::min(width(), height());
    g.square = QRectF((width() - side) / 2, (height() - side) / 2, side, side);
    g.unit = side / gridSide;
    g.lineWidth = markLineWidth * g.unit;
    const QPointF c(g.square.left() + dotCenter.x() * g.unit, g.square.top() + dotCenter.y() * g.unit);
    g.halo = QRectF(c - QPointF(haloDiameter, haloDiameter) * g.unit / 2, QSizeF(haloDiameter, haloDiameter) * g.unit);
    g.dot = QRectF(c - QPointF(dotDiameter, dotDiameter) * g.unit / 2, QSizeF(dotDiameter, dotDiameter) * g.unit);
    // A still mark leaves the progress fields at the defaults of Geometry and ignores m_drawn and
    // m_breath.
    if (!isAnimating())
        return g;
    const bool complete = m_drawn >= 1;
    g.trim = m_drawn;
    g.haloScale = m_breathing ? 1 + (maxHaloScale - 1) * m_breath : 1;
    // While breathing the halo fades as it grows: at rest it has scale 1 and opacity 1, at full
    // swell 1.45 and 0.15.
    g.haloOpacity = (complete ? 1.0 : 0.0) * (m_breathing ? 1 - 0.85 * m_breath : 1.0);
    // The 0.2 matches the value given to the spring in the constructor, so the dot does not jump
    // in size when it appears.
    g.dotScale = complete ? m_dotSpring->value() : 0.2;
    g.dotOpacity = complete ? 1 : 0;
    return g;
}

void QuorvelMark::paintEvent(QPaintEvent*)
{
    const Geometry g = geometry();
    if (g.square.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_showsTile) {
        QLinearGradient tile(g.square.topLeft(), g.square.bottomLeft());
        tile.setColorAt(0, QuorvelBrand::backdropTop());
        tile.setColorAt(1, QuorvelBrand::backdropBottom());
        p.fillPath(paint::roundedRect(g.square, tileRadius * g.unit), tile);
    }
    if (g.trim > 0) {
        // Runs from 31% to 70% of the square's height; above and below that the end colours simply
        // continue.
        QLinearGradient stroke(QPointF(g.square.left() + 0.5 * g.square.width(), g.square.top() + 0.31 * g.square.height()),
                               QPointF(g.square.left() + 0.5 * g.square.width(), g.square.top() + 0.70 * g.square.height()));
        stroke.setColorAt(0, QuorvelBrand::accentLight());
        stroke.setColorAt(1, QuorvelBrand::accent());
        QPen pen(QBrush(stroke), g.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setMiterLimit(10);
        p.strokePath(PulseMShape::trimmed(g.square, g.trim), pen);
    }
    p.setPen(Qt::NoPen);
    if (g.haloOpacity > 0) {
        QColor halo = QuorvelBrand::accentLight();
        // The opacity is a share of an already faint 0.22, so at full swell about 0.033 is left.
        halo.setAlphaF(float(0.22 * g.haloOpacity));
        p.setBrush(halo);
        const QRectF r(g.halo.center() - QPointF(g.halo.width(), g.halo.height()) * g.haloScale / 2, g.halo.size() * g.haloScale);
        p.drawEllipse(r);
    }
    if (g.dotOpacity > 0 && g.dotScale > 0) {
        p.setBrush(QColor::fromRgbF(0.941f, 0.992f, 0.98f, float(g.dotOpacity)));
        const QRectF r(g.dot.center() - QPointF(g.dot.width(), g.dot.height()) * g.dotScale / 2, g.dot.size() * g.dotScale);
        p.drawEllipse(r);
    }
}

void QuorvelMark::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!isAnimating())
        return;
    // Checking for Stopped as well tells a first show from a drawing paused before its first step,
    // which must be resumed rather than restarted.
    if (m_drawn == 0 && m_draw.state() == QAbstractAnimation::Stopped)
        startSequence();
    else
        resumeAll();
}

bool QuorvelMark::event(QEvent* event)
{
    // Every widget of a window hears of its activation this way (only the
    // window itself gets a change event).
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && isVisible() && isAnimating()) {
        if (type == QEvent::WindowActivate)
            resumeAll();
        else
            pauseAll();
    }
    return QWidget::event(event);
}

void QuorvelMark::hideEvent(QHideEvent* event)
{
    pauseAll();
    QWidget::hideEvent(event);
}

void QuorvelMark::startSequence()
{
    m_draw.start();
}

void QuorvelMark::settle()
{
    // Set by hand, as the animation ends at 0.999. From here on geometry shows the dot and the
    // halo.
    m_drawn = 1;
    m_dotSpring->setTarget(1);
    if (!isVisible())
        m_dotSpring->finish();
    m_step->start();
    update();
}

void QuorvelMark::startBreathing()
{
    // Recorded even when the loop cannot start now, so that resumeAll knows to start it later.
    m_breathing = true;
    if (isVisible() && isAnimating())
        m_breathe.start();
    update();
}

void QuorvelMark::pauseAll()
{
    if (m_draw.state() == QAbstractAnimation::Running)
        m_draw.pause();
    if (m_breathe.state() == QAbstractAnimation::Running)
        m_breathe.pause();
    // The line and the halo can pause and go on later; the spring is finished instead, so the dot
    // does not resume halfway.
    m_dotSpring->finish();
    if (m_step->isActive()) {
        // The halo starts at once when the mark is shown again.
        m_step->stop();
        m_breathing = true;
    }
}

void QuorvelMark::resumeAll()
{
    if (m_draw.state() == QAbstractAnimation::Paused)
        m_draw.resume();
    // Stopped is a normal case here: the loop has not begun yet when pauseAll cut the delay short
    // or the delay ran out while hidden.
    if (m_breathing) {
        if (m_breathe.state() == QAbstractAnimation::Paused)
            m_breathe.resume();
        else if (m_breathe.state() == QAbstractAnimation::Stopped)
            m_breathe.start();
    }
}

void QuorvelMark::motionChanged()
{
    if (!isAnimating()) {
        // Still at once: every rule reads the animating condition.
        m_draw.stop();
        m_breathe.stop();
        m_dotSpring->finish();
        m_step->stop();
        update();
        return;
    }
    // A hidden mark starts nothing here; showEvent decides what to run once it is visible.
    if (!isVisible())
        return;
    if (m_drawn == 0) {
        startSequence();
    } else {
        // Motion allowed again after the drawing was cut short: the mark stands complete and breathes.
        m_drawn = 1;
        m_dotSpring->setTarget(1);
        m_dotSpring->finish();
        m_breathing = true;
        m_breathe.start();
    }
    update();
}

} // namespace quorvel
