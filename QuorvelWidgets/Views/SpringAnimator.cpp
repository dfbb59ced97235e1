/*
 * Turns a linear 0-to-1 animation into spring motion: each tick becomes elapsed seconds, the
 * spring's closed formula gives the progress, and step() blends from m_from to m_target. A new
 * target restarts the curve at rest, so speed built up before it is not carried over. m_value is
 * updated before valueChanged is emitted, so value() agrees with the signal.
 */
#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <cmath>
#include <numbers>

namespace quorvel {

double Spring::progress(double seconds) const
{
    if (seconds <= 0.0)
        return 0.0;
    const double omega = 2.0 * std::numbers::pi / std::max(response, 1e-3);
    const double zeta = std::max(dampingFraction, 0.0);
    const double decay = std::exp(-zeta * omega * seconds);
    // The strict bound keeps wd above 0, which the sine term divides by.
    if (zeta < 1.0) {
        const double wd = omega * std::sqrt(1.0 - zeta * zeta);
        return 1.0 - decay * (std::cos(wd * seconds) + zeta * omega / wd * std::sin(wd * seconds));
    }
    // Critically damped (and anything stiffer, treated alike).
    return 1.0 - decay * (1.0 + omega * seconds);
}

double Spring::settlingSeconds() const
{
    const double omega = 2.0 * std::numbers::pi / std::max(response, 1e-3);
    // The lower bound keeps the time finite without damping. With the defaults omega is about
    // 20.94, so ln(1000) / (0.75 * 20.94) gives 0.44 s.
    const double zeta = std::clamp(dampingFraction, 0.05, 1.0);
    return std::log(1000.0) / (zeta * omega);
}

SpringAnimator::SpringAnimator(Spring spring, double initial, QObject* parent)
    : QObject(parent)
    , m_spring(spring)
    , m_value(initial)
    , m_from(initial)
    , m_target(initial)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(std::max(1, int(std::lround(m_spring.settlingSeconds() * 1000.0))));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { step(v.toDouble()); });
    // Lands exactly on the target, which the curve only approaches. stop() does not emit finished,
    // so an interrupted motion skips this.
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        m_value = m_target;
        emit valueChanged(m_value);
    });
}

void SpringAnimator::setTarget(double target)
{
    if (target == m_target)
        return;
    m_animation.stop();
    m_from = m_value;
    m_target = target;
    m_animation.start();
}

void SpringAnimator::finish()
{
    m_animation.stop();
    m_from = m_target;
    if (m_value != m_target) {
        m_value = m_target;
        emit valueChanged(m_value);
    }
}

void SpringAnimator::reset(double value)
{
    m_animation.stop();
    m_from = value;
    m_target = value;
    if (m_value != value) {
        m_value = value;
        emit valueChanged(m_value);
    }
}

void SpringAnimator::step(double fraction)
{
    const double seconds = fraction * m_animation.duration() / 1000.0;
    m_value = m_from + (m_target - m_from) * m_spring.progress(seconds);
    emit valueChanged(m_value);
}

} // namespace quorvel
