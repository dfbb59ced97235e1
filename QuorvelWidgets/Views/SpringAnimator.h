#pragma once

#include <QObject>
#include <QVariantAnimation>

namespace quorvel {

// A damped spring described the way designers give it: `response` is the
// period of the undamped oscillation in seconds, `dampingFraction` the ratio
// to critical damping (below 1 it overshoots a little).
struct Spring {
    double response = 0.3;
    double dampingFraction = 0.75;

    // Progress from 0 towards 1 after `seconds` (a step response starting at rest).
    double progress(double seconds) const;
    // Seconds until the remaining motion stays under 0.1 % of the distance.
    double settlingSeconds() const;
};

// Moves one number towards a target along a spring; a new target starts from
// wherever the value is now. Owners read value() when they paint.
class SpringAnimator : public QObject {
    Q_OBJECT
public:
    SpringAnimator(Spring spring, double initial, QObject* parent = nullptr);

    double value() const { return m_value; }
    double target() const { return m_target; }
    bool isRunning() const { return m_animation.state() == QAbstractAnimation::Running; }

    void setTarget(double target);
    // Ends the motion at the target at once.
    void finish();
    // Stops any motion and puts value and target at `value` at once (a
    // motion that starts over from there).
    void reset(double value);

signals:
    void valueChanged(double value);

private:
    void step(double fraction);

    Spring m_spring;
    double m_value;
    double m_from;
    double m_target;
    QVariantAnimation m_animation;
};

} // namespace quorvel
