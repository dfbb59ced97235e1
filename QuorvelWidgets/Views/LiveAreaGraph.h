#pragma once

#include "QuorvelWidgets/Views/GaugeGradient.h"
#include "QuorvelWidgets/Views/ShapeFill.h"

#include "QuorvelKit/Foundation/HistoryPoint.h"

#include <QColor>
#include <QWidget>

namespace quorvel {

// The recent history of a percentage as a smoothed line over a shaded area,
// with dashed guides at 25, 50 and 75 %, a glowing dot on the newest value
// and a small value badge in the top-right corner. 68 points high.
class LiveAreaGraph : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 68;

    // An empty gradient becomes [cyan, blue]; `fallbackFraction` is kept within
    // 0...1 (NaN counts as 0); any `barCount` is accepted (at least 8 points show).
    LiveAreaGraph(QList<HistoryPoint> points, int barCount, double fallbackFraction, QList<QColor> gradient, QString badgeText,
                  QWidget* parent = nullptr);

    double fallbackFraction() const { return m_fallbackFraction; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setPoints(QList<HistoryPoint> points, QString badgeText);
    const QList<HistoryPoint>& points() const { return m_points; }
    // The badge's capsule in this widget.
    QRectF badgeRect() const;

    QSize sizeHint() const override { return QSize(200, height); }
    QSize minimumSizeHint() const override { return QSize(0, height); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<HistoryPoint> m_points;
    int m_barCount;
    double m_fallbackFraction;
    GaugeGradient m_gradient;
    QString m_badgeText;
    ShapeFill m_lineFill;
    ShapeFill m_areaFill;
};

} // namespace quorvel
