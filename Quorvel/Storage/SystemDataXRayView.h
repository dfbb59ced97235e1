#pragma once

#include "Quorvel/Storage/SystemDataXRayState.h"

#include <QWidget>

class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace quorvel {

class StoragePlateButton;
class StorageText;

// The System Data window's content, top to bottom: the header with Rescan;
// the scan's progress, the report or its clear state; and the footer with
// what is ticked, Close and Reclaim. The report is a summary card (the total,
// what is ready to reclaim or the last reclaim's outcome with its errors, the
// distribution bar and its legend), a search over every item, and one card
// per category with its items, each ticked to be reclaimed. A category this
// computer does not have is greyed, saying so. Scans each time it is shown.
// Main thread.
class SystemDataXRayView : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 720;
    static constexpr int defaultHeight = 600;
    static constexpr int minimumWidth = 580;
    static constexpr int minimumHeight = 480;

    explicit SystemDataXRayView(SystemDataXRayServices services, QWidget* parent = nullptr);

    SystemDataXRayState& state() { return *m_state; }
    // What the content area shows: "scanning", "report" or "clear".
    QString form() const;
    QString footerText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void fillReport();
    QWidget* makeSummary();
    QWidget* makeCard(const SystemDataCategory& category);
    QWidget* makeItemRow(const SystemDataCategory& category, const SystemDataItem& item);

    SystemDataXRayState* m_state = nullptr;
    StoragePlateButton* m_rescan = nullptr;
    QStackedWidget* m_content = nullptr;
    QVBoxLayout* m_summarySlot = nullptr;
    QVBoxLayout* m_cards = nullptr;
    QLineEdit* m_search = nullptr;
    StoragePlateButton* m_clearSearch = nullptr;
    StorageText* m_footer = nullptr;
    StoragePlateButton* m_reclaim = nullptr;
    // What the report shows now, so a change that leaves it alone keeps its widgets.
    std::optional<SystemDataXRayData> m_shown;
    std::optional<std::pair<bool, bool>> m_shownBusy;
};

} // namespace quorvel
