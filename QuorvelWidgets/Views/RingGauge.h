#pragma once

#include "QuorvelWidgets/Views/GaugeGradient.h"
#include "QuorvelWidgets/Views/ShapeFill.h"

#include "QuorvelKit/Foundation/GraphStyle.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace quorvel {

// A thin progress ring with an optional centred label (shown verbatim). The
// `dottedRing` style draws the arc as dots; every other style draws it solid.
class RingGauge : public QWidget {
    Q_OBJECT
public:
    // An empty gradient becomes the accent colour; `fraction` is kept within
    // 0...1, a value that is not a number counting as 0 (an empty ring).
    RingGauge(double fraction, GraphStyle style, QList<QColor> gradient, std::optional<QString> centerLabel = std::nullopt,
              QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    GraphStyle style() const { return m_style; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setValue(double fraction, std::optional<QString> centerLabel);
    // As in the constructor: an empty gradient is the accent colour.
    void setGradient(QList<QColor> gradient);

    QSize sizeHint() const override { return QSize(64, 64); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction;
    GraphStyle m_style;
    GaugeGradient m_gradient;
    std::optional<QString> m_centerLabel;
    ShapeFill m_fill;
    QImage m_trackImage;
    QSize m_trackSize;
    QColor m_trackColor;
    double m_trackScale = 0;
};

} // namespace quorvel
