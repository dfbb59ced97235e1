#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/MetricKind.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace quorvel {

class CardPreferencesStore;
class MetricHistoryStore;

// What the caller hands a bento gauge: one metric's figure and texts.
struct BentoGaugeFigures {
    MetricKind kind = MetricKind::cpu;     // whose card preferences apply
    double value = 0;                      // kept within 0...1 (NaN counts as 0)
    QString title;                         // localization key
    QString valueFormatted;                // shown verbatim
    std::optional<QString> subtitle;       // localization key
    QColor statusTint;                     // the metric's state colour, used under the default theme
    double size = 78;                      // nominal edge of the figure
    double strokeWidth = 7;                // thickness of the ring and of the bar style's bar
    QList<HistoryPoint> historyPoints;     // the live area's data; empty: the metric's own history
    bool isCharging = false;               // the battery cell's bolt

    bool operator==(const BentoGaugeFigures&) const = default;
};

// The figure inside an overview card: the metric's value drawn in the graph
// style and colour theme the user chose for that metric's dashboard card.
//  - A stored style the metric offers is drawn; any other (or none) is the
//    ring, drawn as the neon gauge with its own subtitle.
//  - Every other style is its gauge in a fixed frame with the subtitle below,
//    read by assistive technology as "title value".
//  - Under the default theme the colours are the status tint (at 0.7, then
//    full); under any other theme the theme's gradient.
//  - The live area draws the caller's points, else the metric's recent
//    history, fetched when the gauge is built and on every change of value.
// A change of the card's preferences or of the colour scheme rebuilds the
// figure; a new value updates it in place.
class BentoMetricGauge : public QWidget {
    Q_OBJECT
public:
    BentoMetricGauge(BentoGaugeFigures figures, CardPreferencesStore& store, const MetricHistoryStore& history,
                     QWidget* parent = nullptr);

    const BentoGaugeFigures& figures() const { return m_figures; }
    void setFigures(BentoGaugeFigures figures);

    // The style drawn now and its figure widget.
    GraphStyle style() const { return m_style; }
    QWidget* figure() const { return m_figure; }
    const QList<HistoryPoint>& fetchedHistory() const { return m_fetched; }
    // How often the metric's history was asked for.
    int historyFetchCount() const { return m_fetches; }
    int buildCount() const { return m_builds; }

    static GraphStyle effectiveStyle(MetricKind kind, const CardPreferences& preferences);
    struct Colors {
        QColor tint;
        QList<QColor> gradient;
    };
    static Colors colors(ColorTheme theme, const QColor& statusTint, ColorScheme scheme);
    // The frame of a style's figure for a nominal size (the ring's is the neon gauge's own).
    static QSizeF frame(GraphStyle style, double size);

protected:
    bool event(QEvent* event) override;

private:
    void build();
    void updateValue();
    void fetchHistory();
    QList<HistoryPoint> areaPoints() const;

    BentoGaugeFigures m_figures;
    CardPreferencesStore& m_store;
    const MetricHistoryStore& m_history;
    CardPreferences m_preferences;
    GraphStyle m_style = GraphStyle::ring;
    ColorScheme m_scheme;
    QPointer<QWidget> m_figure;
    QList<HistoryPoint> m_fetched;
    int m_fetches = 0;
    int m_builds = 0;
};

} // namespace quorvel
