#pragma once

#include "QuorvelWidgets/Views/GaugeGradient.h"
#include "QuorvelWidgets/Views/RadialSegmentsGeometry.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace quorvel {

// A ring of 24 short radial bars open at the bottom; the first
// round(24 × fraction) glow (segments 0–14 in the gradient's first colour,
// 15–23 in its last), the value and an optional upper-case unit in the middle.
class RadialSegmentsGauge : public QWidget {
    Q_OBJECT
public:
    // An empty gradient becomes [cyan, blue]; `fraction` is kept within 0...1 (NaN counts as 0).
    RadialSegmentsGauge(double fraction, QList<QColor> gradient, QString centerLabel,
                        std::optional<QString> unitLabel = std::nullopt, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setValue(double fraction, QString centerLabel);

    QSize sizeHint() const override { return QSize(120, 120); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction;
    GaugeGradient m_gradient;
    QString m_centerLabel;
    std::optional<QString> m_unitLabel;
};

} // namespace quorvel
