#pragma once

#include "Quorvel/Parts/NetworkUsageViewModel.h"
#include "Quorvel/Showcase/ShowcaseFigures.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace quorvel {

class SheetPresenter;
class TelemetryStore;
class WidgetAddGuideSheet;
class WidgetPreviewCard;

// The popover's widgets page: previews of five desktop widgets with this
// machine's figures (the wide card under "Lock Screen Widgets", four under
// "Desktop Widgets"); a click on one opens the guide to placing it with the
// widget program. It runs a telemetry store of its own while it is shown and
// reads the day-by-day network totals each time it comes on screen.
// Main thread only.
class WidgetsShowcaseView : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // A store of the page's own, started while shown and stopped when hidden.
        std::function<std::unique_ptr<TelemetryStore>()> makeTelemetryStore;
        // The daily totals of the usage recorder; none in a copy that records
        // no usage (the figures then read "—").
        NetworkUsageViewModel::DailyTotals dailyTotals;
        // The disk's recent use in percent, oldest first (the shared history).
        std::function<QList<HistoryPoint>()> diskHistory;
        SheetPresenter* sheets = nullptr;
    };

    explicit WidgetsShowcaseView(Dependencies dependencies, QWidget* parent = nullptr);
    ~WidgetsShowcaseView() override;

    TelemetryStore* telemetryStore() const { return m_store.get(); }
    NetworkUsageViewModel& usage() const { return *m_usage; }
    const showcase::Figures& figures() const { return m_figures; }
    QList<WidgetPreviewCard*> previews() const { return m_previews; }
    WidgetPreviewCard* preview(ShowcaseWidgetKind kind) const;
    // The guide while it is up.
    WidgetAddGuideSheet* guide() const;

    // The guide to placing the widget of `kind`, over the popover.
    void openGuide(ShowcaseWidgetKind kind);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshFigures();

    Dependencies m_deps;
    std::unique_ptr<TelemetryStore> m_store;
    NetworkUsageViewModel* m_usage = nullptr;
    bool m_usageRead = false; // a read of the daily totals has answered
    showcase::Figures m_figures;
    QList<WidgetPreviewCard*> m_previews;
    QPointer<WidgetAddGuideSheet> m_guide;
};

} // namespace quorvel
