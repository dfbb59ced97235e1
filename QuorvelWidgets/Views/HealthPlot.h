#pragma once

#include "QuorvelWidgets/Views/HealthPlotGeometry.h"

#include <QWidget>

namespace quorvel {

// The battery health chart's plot: health against date or cycle count on the
// fixed 50-105 % scale, with grid lines, the scale's labels and the first and
// last horizontal values. Two or more points draw one blue line through them
// in the given order with a dot on each; a single point draws its dot with a
// dashed rule across the plot at its health and the annotation over the rule.
class HealthPlot final : public QWidget {
    Q_OBJECT
public:
    explicit HealthPlot(QWidget* parent = nullptr);

    void setPoints(const QList<BatteryHistoryPoint>& points, healthPlot::Axis axis);
    // The label over a single point's rule.
    void setAnnotation(const QString& text);

    const QList<BatteryHistoryPoint>& points() const { return m_points; }
    healthPlot::Axis axis() const { return m_axis; }
    // Where the marks stand now, in widget coordinates.
    QRectF plotRect() const;
    QList<QPointF> markPositions() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString xLabel(double value) const;

    QList<BatteryHistoryPoint> m_points;
    healthPlot::Axis m_axis = healthPlot::Axis::date;
    QString m_annotation;
};

} // namespace quorvel
