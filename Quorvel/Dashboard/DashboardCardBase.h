#pragma once

#include "Quorvel/Dashboard/CardRefreshGate.h"
#include "Quorvel/Dashboard/DashboardServices.h"

#include "QuorvelWidgets/Views/SparklineGeometry.h"

#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/MetricKind.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class CardSparkline;
class MetricCard;
class MetricUnavailable;

// What the five dashboard cards share: the MetricCard shell with its gear,
// the placeholder that stands in while nothing is shown, the card's
// preferences (re-read when the store reports a change of this card's), its
// history (reloaded from the metric history after every new input), and the
// configuration sheet.
//
// A card is handed each new sample of its metric; an input equal to the last
// one does nothing at all, so a snapshot that left a metric alone repaints
// nothing of its card.
class DashboardCardBase : public QWidget {
    Q_OBJECT
public:
    MetricKind kind() const { return m_kind; }
    MetricCard* card() const { return m_card; }
    const CardPreferences& preferences() const { return m_preferences; }
    const QList<HistoryPoint>& historyPoints() const { return m_history; }
    // Whether the placeholder stands in for the body now.
    bool isShowingPlaceholder() const;
    MetricUnavailable* placeholder() const { return m_placeholder; }
    // The configuration sheet while it is up.
    QWidget* configurationSheet() const { return m_configureSheet; }
    // Opens the configuration sheet (what the gear does).
    void openConfiguration();
    // How often the body was brought up to date (a check that unchanged input costs nothing).
    int renderCount() const { return m_renders; }

protected:
    DashboardCardBase(MetricKind kind, const DashboardServices& services, QString placeholderKey, QWidget* parent);

    // The column the subclass fills once, in its constructor.
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }
    const DashboardServices& services() const { return m_services; }
    Date now() const { return m_services.clock ? m_services.clock() : Date::now(); }

    // Reloads the history of the card's kind; whether it changed.
    bool reloadHistory();
    // Shows the placeholder (with `message`) or the body.
    void showPlaceholder(bool shown, const QString& message = {});
    // Nothing to show: the placeholder (with `message`, else the card's own) and no headline.
    void showNothing(const QString& message = {});
    // The history strip: the card's points in the density's bar count and the
    // theme's primary colour, over `domain` (none: scaled to the points).
    void showHistory(std::optional<ValueRange> domain, bool shown);
    // Brings the widgets up to date with the displayed sample and preferences.
    void render();
    virtual void renderBody() = 0;
    // Called with the new preferences before the body renders.
    virtual void preferencesWillApply(const CardPreferences&) {}
    // Opens a sheet over the popover; `flag` is true while it is up.
    void presentSheet(QWidget* sheet, QPointer<QWidget>& slot);

    MetricCard* m_card = nullptr;
    CardSparkline* m_sparkline = nullptr;

private:
    void preferencesChanged(MetricKind kind);

    MetricKind m_kind;
    const DashboardServices& m_services;
    QString m_placeholderKey;
    CardPreferences m_preferences;
    QList<HistoryPoint> m_history;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    MetricUnavailable* m_placeholder = nullptr;
    QPointer<QWidget> m_configureSheet;
    int m_renders = 0;
};

// A card of one metric's samples: takes each new sample, lets the refresh
// gate decide what it shows, reloads its history and renders. An input equal
// to the last one does nothing. Subclasses build their rows, then call handle().
template <typename Sample>
class GatedMetricCard : public DashboardCardBase {
public:
    // The card's input: a new sample of the metric (absent before the first).
    void setSample(const std::optional<Sample>& sample)
    {
        if (sample == m_input)
            return;
        m_input = sample;
        handle();
    }
    const std::optional<Sample>& displayed() const { return m_gate.displayed; }

protected:
    GatedMetricCard(MetricKind kind, const DashboardServices& services, QString placeholderKey, std::optional<Sample> sample,
                    QWidget* parent)
        : DashboardCardBase(kind, services, std::move(placeholderKey), parent), m_input(std::move(sample))
    {
    }

    void handle()
    {
        const Date t = now();
        m_gate.offer(m_input, preferences().refreshInterval, t);
        reloadHistory();
        slowerDuties(t);
        render();
    }
    // What a card does on every input besides gating (run also for an absent sample).
    virtual void slowerDuties(Date) {}

    std::optional<Sample> m_input;
    CardRefreshGate<Sample> m_gate;
};

} // namespace quorvel
