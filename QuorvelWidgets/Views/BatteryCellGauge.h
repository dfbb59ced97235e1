#pragma once

#include "QuorvelWidgets/Views/GaugeGradient.h"
#include "QuorvelWidgets/Views/ShapeFill.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace quorvel {

// A battery: a rounded cell with a fill bar in proportion to `fraction`
// (red to orange below 20 %), the percentage and, while charging, a bolt
// written inside, and a small terminal cap to its right. 34 points high.
class BatteryCellGauge : public QWidget {
    Q_OBJECT
public:
    // An empty gradient becomes [green, mint]; `fraction` is kept within 0...1 (NaN counts as 0).
    BatteryCellGauge(double fraction, QList<QColor> gradient, QString percentageText, bool isCharging, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setValue(double fraction, QString percentageText, bool isCharging);

    QSize sizeHint() const override { return QSize(160, 34); }
    QSize minimumSizeHint() const override { return QSize(0, 34); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The bolt's soft shadow at this pixel ratio, made once.
    const QImage& boltShadow(double scale);

    double m_fraction;
    GaugeGradient m_gradient;
    QString m_percentageText;
    bool m_isCharging;
    ShapeFill m_fill;
    QImage m_boltShadow;
};

} // namespace quorvel
