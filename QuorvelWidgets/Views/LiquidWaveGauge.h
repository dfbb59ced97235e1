#pragma once

#include "QuorvelWidgets/Views/GaugeGradient.h"
#include "QuorvelWidgets/Views/ShapeFill.h"

#include "QuorvelKit/Foundation/Date.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quorvel {

// A round tank whose liquid level follows `fraction`, with two sine waves that
// travel sideways (2.4 radians a second), a glassy rim and the value in the
// middle. It redraws at most 24 times a second while it is on screen and not
// at all while hidden.
class LiquidWaveGauge : public QWidget {
    Q_OBJECT
public:
    // Rounded up (42 ms): never more than 24 frames a second.
    static constexpr int frameIntervalMs = (1000 + 23) / 24;

    // An empty gradient becomes [blue, cyan] (liquid top to bottom); `fraction`
    // is kept within 0...1 (NaN counts as 0). `clock` gives the frame's time.
    LiquidWaveGauge(double fraction, QList<QColor> gradient, QString centerLabel, QWidget* parent = nullptr,
                    std::function<Date()> clock = &Date::now);

    double fraction() const { return m_fraction; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setValue(double fraction, QString centerLabel);
    // Whether the frame timer runs (only while shown).
    bool isAnimating() const { return m_timer.isActive(); }
    // Paint passes so far (for checks that a hidden gauge costs nothing).
    int paintCount() const { return m_paints; }
    // The wave phase of a frame drawn at `time`.
    static double phaseAt(Date time);

    QSize sizeHint() const override { return QSize(120, 120); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double m_fraction;
    GaugeGradient m_gradient;
    QString m_centerLabel;
    std::function<Date()> m_clock;
    QTimer m_timer;
    int m_paints = 0;
    ShapeFill m_rimFill;
    ShapeFill m_backFill;
    ShapeFill m_frontFill;
};

} // namespace quorvel
