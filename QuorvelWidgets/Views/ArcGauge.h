#pragma once

#include "QuorvelWidgets/Views/ArcGaugeGeometry.h"
#include "QuorvelWidgets/Views/GaugeGradient.h"
#include "QuorvelWidgets/Views/ShapeFill.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace quorvel {

// A speedometer-style gauge: a 240° track open at the bottom with nine ticks,
// a gradient arc filled in proportion to `fraction`, and the value (shown
// verbatim) over an optional unit (a localization key) in the opening. Takes
// whatever size it is given; no animation of its own.
class ArcGauge : public QWidget {
    Q_OBJECT
public:
    // An empty `gradient` becomes the accent colour; `fraction` is kept within
    // 0...1, a value that is not a number counting as 0.
    ArcGauge(double fraction, QList<QColor> gradient, QColor track, std::optional<QString> centerLabel = std::nullopt,
             std::optional<QString> unitLabel = std::nullopt, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setValue(double fraction, std::optional<QString> centerLabel);

    QSize sizeHint() const override { return QSize(120, 120); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction;
    GaugeGradient m_gradient;
    QColor m_track;
    std::optional<QString> m_centerLabel;
    std::optional<QString> m_unitLabel;
    ShapeFill m_fill;
};

} // namespace quorvel
