#pragma once

#include "Quorvel/Dashboard/OverviewCardFigures.h"

#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace quorvel {

class BentoMetricGauge;
class CardPreferencesStore;
class NeonBentoGauge;
class MetricHistoryStore;

// The detail rows beside an overview gauge: label at the left in small
// secondary text, value at the right in bold with tabular figures. Both at
// the smallest readable size, each row on one line: the value keeps its
// whole width, and a label too long for what is left is shortened with an
// ellipsis and shows its whole text as a tooltip.
class OverviewDetailRows : public QWidget {
    Q_OBJECT
public:
    explicit OverviewDetailRows(QList<OverviewDetailRow> rows, QWidget* parent = nullptr);

    const QList<OverviewDetailRow>& rows() const { return m_rows; }
    void setRows(QList<OverviewDetailRow> rows);

    // Where one row's label and value are drawn.
    struct Place {
        QRectF label;
        QRectF value;
        bool labelCut = false; // the label is drawn shortened
    };
    // The rows' places at `width`, in order.
    QList<Place> places(double width) const;
    const QFont& labelFont() const { return m_labelFont; }
    const QFont& valueFont() const { return m_valueFont; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The whole label of the shortened row at `pos`, or nothing.
    QString labelAt(QPoint pos) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A row's label in the current language, and the widths of it and of the value.
    struct Measured {
        QString label;
        double labelWidth = 0;
        double valueWidth = 0;
    };
    double lineHeight() const;
    // Measured once per set of rows: layouts ask for heights and each paint
    // asks for places several times a second while the texts stay the same.
    const QList<Measured>& measured() const;

    QList<OverviewDetailRow> m_rows;
    QFont m_labelFont;
    QFont m_valueFont;
    mutable QList<Measured> m_measured;
    mutable QHash<QString, double> m_labelWidths; // by translated label
};

// One card of the overview's metric grid: a bento frame (title, symbol,
// subtitle, glow; clickable when given an action) around a bento gauge and
// its detail rows. New figures update the gauge, rows and subtitle in place;
// a new title, symbol or glow draws a new frame.
class OverviewGaugeCard : public QWidget {
    Q_OBJECT
public:
    OverviewGaugeCard(OverviewCardFigures figures, std::function<void()> action, CardPreferencesStore& preferences,
                      const MetricHistoryStore& history, QWidget* parent = nullptr);

    const OverviewCardFigures& figures() const { return m_figures; }
    void setFigures(OverviewCardFigures figures);

    QuorvelBentoCard* frame() const { return m_frame; }
    // The gauge drawn: the card-styled one, or the fixed neon ring.
    BentoMetricGauge* gauge() const { return m_gauge; }
    NeonBentoGauge* neonGauge() const { return m_neon; }
    OverviewDetailRows* detailRows() const { return m_rows; }
    // How many frames were built (a check that ticks update in place).
    int frameBuildCount() const { return m_frameBuilds; }

private:
    void buildFrame();

    OverviewCardFigures m_figures;
    std::function<void()> m_action;
    CardPreferencesStore& m_preferences;
    const MetricHistoryStore& m_history;
    QPointer<QuorvelBentoCard> m_frame;
    BentoMetricGauge* m_gauge = nullptr;
    NeonBentoGauge* m_neon = nullptr;
    OverviewDetailRows* m_rows = nullptr;
    int m_frameBuilds = 0;
};

} // namespace quorvel
