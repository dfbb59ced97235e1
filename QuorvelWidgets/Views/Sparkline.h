#pragma once

#include "QuorvelWidgets/Views/ShapeFill.h"
#include "QuorvelWidgets/Views/SparklineGeometry.h"

#include <QColor>
#include <QWidget>

namespace quorvel {

// How a sparkline draws its series.
enum class SparkStyle : quint8 { bars, area, mirrored };

// The compact history strip: the newest `barCount` samples of a metric as bars,
// as a filled line, or (mirrored) as the primary series growing up from the
// middle line and a second series hanging down from it, each half on its own
// scale. 28 points high, as wide as it is given; drawn in one pass. With fewer
// than 2 primary points nothing is drawn, but the strip keeps its height.
class Sparkline : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 28;

    Sparkline(QList<HistoryPoint> points, int barCount, std::optional<ValueRange> domain, QColor tint, SparkStyle style,
              QList<HistoryPoint> secondaryPoints = {}, QColor secondaryTint = QColor(), QWidget* parent = nullptr);

    const QList<HistoryPoint>& points() const { return m_points; }
    const QList<HistoryPoint>& secondaryPoints() const { return m_secondaryPoints; }
    int barCount() const { return m_barCount; }
    SparkStyle style() const { return m_style; }
    // Whether anything is drawn (the primary window holds at least 2 points).
    bool isShowingData() const;

    // New samples for the next paint (the caller moves the strip along).
    void setPoints(QList<HistoryPoint> points, QList<HistoryPoint> secondaryPoints = {});

    QSize sizeHint() const override;

    // Draws the strip into `size` with the painter's origin at its top-left.
    void paintStrip(QPainter& painter, QSizeF size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<HistoryPoint> m_points;
    int m_barCount;
    std::optional<ValueRange> m_domain;
    QColor m_tint;
    SparkStyle m_style;
    QList<HistoryPoint> m_secondaryPoints;
    QColor m_secondaryTint;
    // Gradient caches of the two halves (painting keeps them, hence mutable).
    mutable ShapeFill m_primaryFill;
    mutable ShapeFill m_secondaryFill;
};

} // namespace quorvel
