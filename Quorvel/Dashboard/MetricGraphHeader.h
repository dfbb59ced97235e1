#pragma once

#include "Quorvel/Parts/CardTint.h"

#include "QuorvelWidgets/Views/ColorScheme.h"

#include "QuorvelKit/Foundation/ColorTheme.h"
#include "QuorvelKit/Foundation/GraphStyle.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace quorvel {

// What a card hands its graph header: the figures are the card's, the header
// only picks the gauge and lays it out.
struct GraphHeaderFigures {
    GraphStyle style = GraphStyle::bar;
    double fraction = 0;
    ColorTheme theme = ColorTheme::system;
    QString centerLabel;                 // shown verbatim
    std::optional<QString> unitLabel;    // localization key: arc and segment captions
    QString barLabel;                    // localization key: bar and equaliser label
    QString barValue;                    // shown verbatim at the bar's right
    std::optional<double> barFraction;   // absent: the bar fills to `fraction`
    std::optional<CardTint> barTint;     // absent: the theme's primary colour
    QList<HistoryPoint> historyPoints;   // the live area's data
    int barCount = 12;                   // the live area's slots
    bool isCharging = false;             // the battery cell's mark

    bool operator==(const GraphHeaderFigures&) const = default;
};

// The graphic at the top of a metric card: one gauge chosen by the card's
// graph style and coloured by its colour theme. Fractions are kept within
// 0...1 (NaN counts as 0).
//  bar: a MetricBar across the width;  batteryIcon, ledMatrix, areaSpectrum:
//  the gauge's own layout across the width;  ring and dottedRing: a ring
//  68 points square;  gaugeArc and radialSegments: 96 square;  liquidWave: 84
//  square; the square gauges centred.
// New figures of the same style and theme update the gauge in place; a new
// style, theme or colour scheme builds the gauge anew.
class MetricGraphHeader : public QWidget {
    Q_OBJECT
public:
    explicit MetricGraphHeader(GraphHeaderFigures figures, QWidget* parent = nullptr);
    // Empty figures of the style, until the card has a sample.
    explicit MetricGraphHeader(GraphStyle style, QWidget* parent = nullptr);

    const GraphHeaderFigures& figures() const { return m_figures; }
    void setFigures(GraphHeaderFigures figures);

    // The gauge drawn now, and the side of its square frame (0 for the gauges
    // laid out across the width).
    QWidget* gauge() const { return m_gauge; }
    static int squareSide(GraphStyle style);
    // How many times a gauge was built (a check that updates stay in place).
    int buildCount() const { return m_builds; }

protected:
    bool event(QEvent* event) override;

private:
    void build();
    void updateInPlace();

    GraphHeaderFigures m_figures;
    ColorScheme m_scheme;
    QPointer<QWidget> m_gauge;
    int m_builds = 0;
};

} // namespace quorvel
