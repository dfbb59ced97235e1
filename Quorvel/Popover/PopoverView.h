#pragma once

#include "Quorvel/Popover/OverviewDetailPanel.h"
#include "Quorvel/Popover/QuorvelPanel.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <QGraphicsOpacityEffect>
#include <QList>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class FeatureVisibilityStore;
class HeaderBar;
class NotificationCenter;
class PanelSelection;
class PopoverServices;
class PopoverToast;
class QuorvelTabBar;
class SheetPresenter;
class TelemetryStore;
class UpdateBanner;

// The root of the dashboard, in the popover (a fixed 520 x 680) and in the
// dashboard window (at least 520 x 600, growing with it): the header with its
// actions, the update banner while an update waits, the tab bar, and a
// scrolling panel area with the overview, the quick toggles or the cleaner.
// On the overview a detail screen can replace the dashboard until the user
// goes back (the back row, Esc, or the overview tab again). A toast over it
// all reports every action.
//
// It starts its store's feed when it is shown and stops it when it is
// hidden. The selected panel is shared with every other root of the process;
// a panel that is hidden (also one stored from an earlier run) gives way to
// the overview. Everything else is this root's own. Closed, it gives back the
// pages out of view at once and, once it stayed closed for keepShownPageMs,
// the page in view too (with what they hold: models, pictures, scan results);
// opened again it builds the panel or the detail it showed, and the others
// when next chosen. Panels whose screens are not on this machine yet
// show a placeholder.
class PopoverView final : public QWidget {
    Q_OBJECT
public:
    using OpenDetail = std::function<void(OverviewDetailPanel)>;

    struct Dependencies {
        TelemetryStore* store = nullptr;
        bool isDetached = false;
        PanelSelection* selection = nullptr;
        FeatureVisibilityStore* visibility = nullptr;
        PopoverServices* services = nullptr;
        NotificationCenter* notifications = nullptr;
        // Shows sheets over the popover, holding its dismissal guard.
        SheetPresenter* sheets = nullptr;
        // The panels' contents (all four required); makeDetail makes every detail screen.
        std::function<QWidget*(TelemetryStore& store, OpenDetail openDetail)> makeOverview;
        std::function<QWidget*(OverviewDetailPanel detail, TelemetryStore& store)> makeDetail;
        std::function<QWidget*()> makeToggles;
        std::function<QWidget*()> makeCleaner;
        // Gives back what drawing kept and the heap freed, once the popover closed and its
        // pages out of view are gone (may be empty).
        std::function<void()> giveBackFreedMemory;
        int toastDisplayMs = 2000;
        // How long a closed popover keeps the page it showed.
        int keepShownPageMs = 15000;
    };

    static constexpr QSize popoverSize{520, 680};
    static constexpr QSize minimumWindowSize{520, 600};
    static constexpr QSize brightnessSheetSize{350, 320};

    explicit PopoverView(Dependencies dependencies, QWidget* parent = nullptr);
    ~PopoverView() override;

    // The overview first, then the toggles and the cleaner while their switches are on.
    QList<QuorvelPanel> visiblePanels() const;
    std::optional<OverviewDetailPanel> activeOverviewDetail() const { return m_activeDetail; }
    void openDetail(OverviewDetailPanel detail);
    void returnToOverview();
    void showToast(const QString& message);
    void showBrightnessSheet();
    // The presentation privacy sheet from the header's presentation button.
    void showPresentationSheet();
    // Ends running transitions at their end (for callers that take a picture).
    void settleAnimations();

    // The widget the panel area shows now.
    QWidget* currentPage() const { return m_currentPage; }
    QuorvelTabBar* tabBar() const { return m_tabBar; }
    HeaderBar* header() const { return m_header; }
    PopoverToast* toast() const { return m_toast; }
    // The brightness sheet while it is up.
    QWidget* brightnessSheet() const { return m_brightnessSheet; }

    // The graphics-load history the overview and the system screen get: one
    // point stamped `now` with the utilisation, or none without a graphics sample.
    static QList<HistoryPoint> graphicsHistory(const TelemetrySnapshot& snapshot, Date now);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Builds the header, the tab bar and the panels again in the language now
    // chosen: the panel (and detail) in view comes back at once, the others
    // when next shown.
    void retranslate();
    void makeHeaderAndTabs();
    void panelsChanged();
    void logPanels() const;
    void selectionChanged();
    void addPage(QWidget* page);
    void showPage(QWidget* page, bool slideIn);
    QWidget* overviewPage();
    QWidget* panelPage(QuorvelPanel panel);
    // Deletes the pages out of view, and the one in view too when asked.
    void releasePages(bool alsoTheOneInView);

    Dependencies m_deps;
    HeaderBar* m_header = nullptr;
    UpdateBanner* m_banner = nullptr;
    QuorvelTabBar* m_tabBar = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_area = nullptr;
    QVBoxLayout* m_areaLayout = nullptr;
    QPointer<QWidget> m_overview;
    QPointer<QWidget> m_toggles;
    QPointer<QWidget> m_cleaner;
    QPointer<QWidget> m_detailColumn;
    QPointer<QWidget> m_currentPage;
    std::optional<OverviewDetailPanel> m_activeDetail;
    QList<QuorvelPanel> m_panels;
    bool m_retranslatePending = false;
    PopoverToast* m_toast = nullptr;
    QPointer<QWidget> m_brightnessSheet;
    QPointer<QWidget> m_presentationSheet;
    // The entering page: a fade, and for a detail a slide from the trailing edge.
    QPointer<QGraphicsOpacityEffect> m_fadeEffect;
    QPropertyAnimation m_fade;
    SpringAnimator m_slide;
    QTimer m_releaseShownPage;
};

} // namespace quorvel
