/*
 * Lays out the dashboard root and decides which page its scrolling area shows. Pages come from the
 * supplied factories when first needed and sit in QPointers, so a deleted page reads as null and
 * is built again on the next request. The shared selection drives selectionChanged(), which picks
 * a page, and showPage() swaps it in with a fade, plus a slide for a detail. Showing the widget
 * starts the store's feed; hiding it stops the feed and schedules releasePages(). A language
 * change rebuilds the header, the banner, the tabs and the page in view.
 */
#include "Quorvel/Popover/PopoverView.h"

#include "Quorvel/Popover/TelemetryStore.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Popover/DetailBackBar.h"
#include "Quorvel/Popover/HeaderBar.h"
#include "Quorvel/Popover/PanelSelection.h"
#include "Quorvel/Popover/PopoverServices.h"
#include "Quorvel/Popover/PopoverToast.h"
#include "Quorvel/Popover/QuorvelTabBar.h"
#include "Quorvel/Popover/UpdateBanner.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

Q_LOGGING_CATEGORY(lcPopover, "quorvel.app.popover")
namespace {

constexpr Spring detailSpring{0.28, 0.76};
constexpr int panelPadding = 10;
constexpr double slideDistance = 48;
constexpr int fadeMs = 200;

const QColor darkCanvas = QColor::fromRgbF(0.11f, 0.11f, 0.12f);
const QColor lightCanvas = QColor::fromRgbF(0.95f, 0.95f, 0.97f);

} // namespace

PopoverView::PopoverView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)), m_slide(detailSpring, 0)
{
    // The pointers and the four factories are used later without a null check, so callers must set
    // them; the assertion tests this in debug builds only.
    Q_ASSERT(m_deps.store && m_deps.selection && m_deps.visibility && m_deps.services && m_deps.notifications
             && m_deps.sheets && m_deps.makeOverview && m_deps.makeDetail && m_deps.makeToggles && m_deps.makeCleaner);
    setObjectName(QStringLiteral("popoverView"));
    if (m_deps.isDetached) {
        setMinimumSize(minimumWindowSize);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        setFixedSize(popoverSize);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    makeHeaderAndTabs();
    column->addWidget(m_header);
    column->addWidget(m_banner);
    column->addWidget(m_tabBar);
    column->addWidget(new Divider(ink::secondary(), 0.3, QSizePolicy::Preferred, this));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("panelScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop of its own for Tab: the keyboard goes through what it holds,
    // which it scrolls into view, and keys they leave (Page Down) scroll it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_area = new QWidget;
    m_area->setObjectName(QStringLiteral("panelArea"));
    m_areaLayout = new QVBoxLayout(m_area);
    m_areaLayout->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
    m_areaLayout->setSpacing(0);
    m_scroll->setWidget(m_area);
    // The root's canvas shows through (setting the widget made it opaque).
    m_area->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    m_toast = new PopoverToast(this, m_deps.toastDisplayMs);

    // The animation has no target yet: showPage() gives it a new opacity effect for the page that
    // enters.
    m_fade.setPropertyName("opacity");
    m_fade.setDuration(fadeMs);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        // Done fading: drop the effect, which costs a redraw through an image.
        if (m_fadeEffect && m_fadeEffect->parent())
            static_cast<QWidget*>(m_fadeEffect->parent())->setGraphicsEffect(nullptr);
    });
    // The slide is a growing left margin, not a moved widget. A spring value of 1 gives 10 + 48 =
    // 58 pixels, 0.5 gives 34 and 0 the normal 10; the other three margins stay as they are.
    connect(&m_slide, &SpringAnimator::valueChanged, this, [this](double value) {
        m_areaLayout->setContentsMargins(panelPadding + static_cast<int>(std::lround(value * slideDistance)), panelPadding,
                                         panelPadding, panelPadding);
    });

    // A stored panel that is hidden now gives way to the overview, also at launch.
    m_panels = visiblePanels();
    if (!m_panels.contains(m_deps.selection->selection()))
        m_deps.selection->setSelection(QuorvelPanel::overview);
    logPanels();
    m_tabBar->setPanels(m_panels);
    connect(m_deps.visibility, &FeatureVisibilityStore::switchChanged, this, &PopoverView::panelsChanged);
    connect(m_deps.selection, &PanelSelection::selectionChanged, this, &PopoverView::selectionChanged);
    // Started in hideEvent() and stopped in showEvent(), so it runs out only if the popover stays
    // closed for the whole interval.
    m_releaseShownPage.setSingleShot(true);
    m_releaseShownPage.setInterval(m_deps.keepShownPageMs);
    connect(&m_releaseShownPage, &QTimer::timeout, this, [this] {
        // The cleaner in view keeps its page: its scans and cleans run in it, and a
        // user who closed the popover during one finds it on opening again.
        if (!isVisible() && (!m_currentPage || m_currentPage != m_cleaner))
            releasePages(true);
    });
    // The selection signal was connected after the fallback above, so nothing has put a page in
    // the area yet; this call shows the first one.
    selectionChanged();
}

PopoverView::~PopoverView()
{
    // Needed although hideEvent() stops the feed too: once this destructor has run, a hide event
    // sent by the base class no longer reaches the override. The store is not owned and must still
    // be alive here.
    m_deps.store->stop();
}

// Overwrites the three member pointers without deleting what they pointed to, so a caller that
// replaces existing widgets must save the old pointers first, as retranslate() does. Placing the
// new widgets in the column is also left to the caller.
void PopoverView::makeHeaderAndTabs()
{
    HeaderBar::Actions actions;
    actions.showToast = [this](const QString& message) { showToast(message); };
    actions.showBrightnessSheet = [this] { showBrightnessSheet(); };
    actions.showPresentationSheet = [this] { showPresentationSheet(); };
    m_header = new HeaderBar(m_deps.store->systemInfo(), *m_deps.services, *m_deps.notifications, m_deps.isDetached,
                             std::move(actions), this);
    m_banner = new UpdateBanner(*m_deps.services, this);
    m_tabBar = new QuorvelTabBar(*m_deps.selection, this);
    m_tabBar->setOnReselectOverview([this] { returnToOverview(); });
}

void PopoverView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every widget hears of the new language at once; the texts are made
    // again once that round is over.
    if (event->type() == QEvent::LanguageChange && !m_retranslatePending) {
        // Further language changes that arrive before the queued call runs are covered by that one
        // rebuild.
        m_retranslatePending = true;
        QMetaObject::invokeMethod(this, &PopoverView::retranslate, Qt::QueuedConnection);
    }
}

// Swaps the header, the banner and the tab bar in place, throws away the built pages and then
// shows the current detail or panel again. The selection and m_activeDetail are left untouched,
// which is how the user's place survives.
void PopoverView::retranslate()
{
    m_retranslatePending = false;
    auto* column = static_cast<QVBoxLayout*>(layout());
    QWidget* oldHeader = m_header;
    QWidget* oldBanner = m_banner;
    QWidget* oldTabs = m_tabBar;
    makeHeaderAndTabs();
    for (const auto& [before, after] : {std::pair<QWidget*, QWidget*>{oldHeader, m_header}, {oldBanner, m_banner},
                                        {oldTabs, m_tabBar}}) {
        // replaceWidget() returns the old layout item, which the caller must delete. The old
        // widget itself is not deleted by that, so it is hidden and disposed of separately.
        delete column->replaceWidget(before, after);
        before->hide();
        before->deleteLater();
    }
    // The new tab bar knows nothing of the panels yet, and panelsChanged() would not tell it,
    // since that returns early when the list is unchanged.
    m_tabBar->setPanels(m_panels);
    // The pages are built anew: the one in view at once.
    for (QPointer<QWidget>* page : {&m_overview, &m_toggles, &m_cleaner, &m_detailColumn}) {
        if (*page) {
            (*page)->hide();
            (*page)->deleteLater();
        }
        *page = nullptr;
    }
    m_currentPage = nullptr;
    if (m_activeDetail)
        openDetail(*m_activeDetail);
    else
        selectionChanged();
    qCDebug(lcPopover) << "popover retranslated";
}

QList<QuorvelPanel> PopoverView::visiblePanels() const
{
    // The overview is added without a condition, so falling back to it lands on a listed panel
    // whatever the switches say.
    QList<QuorvelPanel> panels{QuorvelPanel::overview};
    if (m_deps.visibility->showQuickTogglesTab())
        panels.append(QuorvelPanel::toggles);
    if (m_deps.visibility->showCleanerTab())
        panels.append(QuorvelPanel::cleaner);
    return panels;
}

void PopoverView::logPanels() const
{
    QStringList names;
    for (QuorvelPanel panel : m_panels)
        names.append(rawValue(panel));
    qCDebug(lcPopover).noquote() << "popover panels:" << names.join(QLatin1Char(' '));
}

void PopoverView::panelsChanged()
{
    const QList<QuorvelPanel> panels = visiblePanels();
    // The signal may come from a switch that affects neither tab; then the tab bar and the
    // selection are left alone.
    if (panels == m_panels)
        return;
    m_panels = panels;
    logPanels();
    m_tabBar->setPanels(m_panels);
    // The tab bar has the new list before the selection moves. A page whose tab has gone stays
    // built but hidden until releasePages() or retranslate() removes it.
    if (!m_panels.contains(m_deps.selection->selection()))
        m_deps.selection->setSelection(QuorvelPanel::overview);
}

void PopoverView::selectionChanged()
{
    switch (m_deps.selection->selection()) {
    case QuorvelPanel::overview:
        // Both are checked because m_detailColumn can outlast its detail: deletion is deferred,
        // and a column on its way out still reads as non-null.
        if (m_activeDetail && m_detailColumn)
            showPage(m_detailColumn, false);
        else
            showPage(overviewPage(), false);
        break;
    case QuorvelPanel::toggles:
    case QuorvelPanel::cleaner:
        // Coming back to the overview shows the dashboard, not a detail.
        m_activeDetail.reset();
        // The deferred deletion lets showPage() below hide the column first if it is in view. With
        // m_activeDetail already reset, a quick return to the overview does not pick up the dying
        // column.
        if (m_detailColumn)
            m_detailColumn->deleteLater();
        showPage(panelPage(m_deps.selection->selection()), false);
        break;
    }
}

// Builds a column with the back row above the detail's screen and makes it the current detail,
// replacing any earlier column. If another panel is selected, the column is built but kept hidden,
// and selecting the overview shows it.
void PopoverView::openDetail(OverviewDetailPanel detail)
{
    m_activeDetail = detail;
    if (m_detailColumn)
        m_detailColumn->deleteLater();
    auto* columnWidget = new QWidget(m_area);
    columnWidget->setObjectName(QStringLiteral("detailColumn"));
    auto* layout = new QVBoxLayout(columnWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new DetailBackBar(detail, [this] { returnToOverview(); }, columnWidget));
    qCDebug(lcPopover) << "detail opened:" << rawValue(detail);
    // The factory must return a widget. Its parent becomes the column, so the screen is deleted
    // together with the back row.
    QWidget* screen = m_deps.makeDetail(detail, *m_deps.store);
    Q_ASSERT(screen);
    screen->setParent(columnWidget);
    layout->addWidget(screen);
    layout->addStretch(1);
    m_detailColumn = columnWidget;
    m_areaLayout->addWidget(columnWidget, 0, Qt::AlignTop);
    if (m_deps.selection->selection() == QuorvelPanel::overview)
        showPage(columnWidget, true);
    else
        columnWidget->hide();
}

// Does nothing without an active detail, so choosing the overview tab again on the dashboard has
// no effect. With another panel selected, the detail is dropped but the page in view stays.
void PopoverView::returnToOverview()
{
    if (!m_activeDetail)
        return;
    qCDebug(lcPopover) << "back to the overview";
    m_activeDetail.reset();
    if (m_deps.selection->selection() == QuorvelPanel::overview)
        showPage(overviewPage(), false);
    // The back row that calls this method is a child of the column, so deleting the column
    // directly could destroy the row while its callback is still running.
    if (m_detailColumn)
        m_detailColumn->deleteLater();
}

QWidget* PopoverView::overviewPage()
{
    if (m_overview)
        return m_overview;
    QWidget* page = m_deps.makeOverview(*m_deps.store, [this](OverviewDetailPanel detail) { openDetail(detail); });
    addPage(page);
    m_overview = page;
    return page;
}

QWidget* PopoverView::panelPage(QuorvelPanel panel)
{
    // Any value other than toggles maps to the cleaner, so the overview must not be passed in;
    // selectionChanged() calls this for the two tabs alone. The slot is a reference, so assigning
    // to it below fills the member.
    QPointer<QWidget>& slot = panel == QuorvelPanel::toggles ? m_toggles : m_cleaner;
    if (slot)
        return slot;
    const auto& factory = panel == QuorvelPanel::toggles ? m_deps.makeToggles : m_deps.makeCleaner;
    QWidget* page = factory();
    addPage(page);
    slot = page;
    return page;
}

void PopoverView::addPage(QWidget* page)
{
    page->setParent(m_area);
    // A page that scrolls by itself fills the panel area; any other sits at its top.
    if (qobject_cast<QAbstractScrollArea*>(page))
        m_areaLayout->addWidget(page, 1);
    else
        m_areaLayout->addWidget(page, 0, Qt::AlignTop);
    // Added hidden, so that the page does not appear beside the current one before showPage()
    // makes the switch.
    page->hide();
}

// Hides the old page, shows the new one and starts its entry. The entering page must already be in
// m_areaLayout, since nothing here adds it.
void PopoverView::showPage(QWidget* page, bool slideIn)
{
    // Choosing the page already in view must neither restart the fade nor lose the scroll
    // position.
    if (page == m_currentPage)
        return;
    if (m_currentPage)
        m_currentPage->hide();
    m_currentPage = page;
    page->show();
    // The pages share one scroll area, so without this a new page would open at the offset the
    // last one was left at.
    m_scroll->verticalScrollBar()->setValue(0);
    m_fade.stop();
    // The effect was created with its page as parent, which is how the page is found again.
    // Removing the effect deletes it, and a page deleted meanwhile took its effect along; in both
    // cases the QPointer is null and this step is skipped.
    if (m_fadeEffect && m_fadeEffect->parent())
        static_cast<QWidget*>(m_fadeEffect->parent())->setGraphicsEffect(nullptr);
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0);
    page->setGraphicsEffect(effect);
    m_fadeEffect = effect;
    m_fade.setTargetObject(effect);
    m_fade.start();
    // Setting the target and finishing puts the spring at its starting point at once. A detail
    // starts at 1, a left margin of 58, and then runs to 0, a margin of 10; other pages stand at 0
    // from the start.
    m_slide.setTarget(slideIn ? 1.0 : 0.0);
    m_slide.finish();
    if (slideIn)
        m_slide.setTarget(0.0);
}

void PopoverView::settleAnimations()
{
    if (m_fade.state() == QAbstractAnimation::Running) {
        // Moving to the end sets full opacity and can already run the finished handler, which
        // removes the effect; the check below allows for that.
        m_fade.setCurrentTime(m_fade.duration());
        m_fade.stop();
        if (m_fadeEffect && m_fadeEffect->parent())
            static_cast<QWidget*>(m_fadeEffect->parent())->setGraphicsEffect(nullptr);
    }
    m_slide.finish();
    m_toast->settleAnimation();
}

void PopoverView::showToast(const QString& message)
{
    m_toast->showMessage(message);
}

void PopoverView::showBrightnessSheet()
{
    // The QPointer turns null when the sheet is destroyed, so a second request does nothing while
    // the sheet exists and a later one builds a new sheet.
    if (m_brightnessSheet)
        return;
    // Done at the leading edge, the title centred over the sheet, the
    // brightness view (or why there is none) below.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("brightnessSheet"));
    sheet->resize(brightnessSheetSize);
    // Equal minimum and maximum pin the sheet at 350 x 320, whatever its content asks for.
    sheet->setMinimumSize(brightnessSheetSize);
    sheet->setMaximumSize(brightnessSheetSize);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* done = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")), sheet);
    done->setObjectName(QStringLiteral("sheetDone"));
    auto* heading = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display Brightness")), sheet);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(QuorvelFont::system(13, QFont::DemiBold));
    heading->setAlignment(Qt::AlignCenter);
    auto* balance = new QWidget(sheet);
    // Mirrors the width of Done so that the title centres on the whole bar.
    balance->setFixedWidth(done->sizeHint().width());
    bar->addWidget(done);
    bar->addWidget(heading, 1);
    bar->addWidget(balance);
    column->addLayout(bar);
    column->addWidget(m_deps.services->makeBrightnessView(sheet), 1);
    m_brightnessSheet = sheet;
    qCDebug(lcPopover) << "brightness sheet shown";
    // The raw pointer stays valid here because the button is a child of the sheet and cannot be
    // clicked after it is gone.
    connect(done, &QAbstractButton::clicked, this, [this, sheet] { m_deps.sheets->dismiss(sheet); });
    m_deps.sheets->present(this, sheet);
}

void PopoverView::showPresentationSheet()
{
    if (m_presentationSheet)
        return;
    // The close callback has to be handed over before the sheet exists, so both share this holder,
    // which is filled just after. A call that comes too early, or after the sheet's destruction,
    // finds null and does nothing.
    auto shown = std::make_shared<QPointer<QWidget>>();
    QWidget* sheet = m_deps.services->makePresentationSheet([this, shown] {
        if (*shown)
            m_deps.sheets->dismiss(*shown);
    });
    *shown = sheet;
    m_presentationSheet = sheet;
    qCDebug(lcPopover) << "presentation sheet shown";
    m_deps.sheets->present(this, sheet);
}

QList<HistoryPoint> PopoverView::graphicsHistory(const TelemetrySnapshot& snapshot, Date now)
{
    if (!snapshot.gpu)
        return {};
    return {HistoryPoint{now, snapshot.gpu->utilization}};
}

void PopoverView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // This is the backdrop for the panel area too, since the viewport and m_area do not fill their
    // own background. The scheme is read on every paint, so no colour is kept that could go stale.
    p.fillRect(rect(), ViewEnvironment::colorScheme(this) == ColorScheme::dark ? darkCanvas : lightCanvas);
}

void PopoverView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Where the header's buttons are, for the end-to-end runs that press them.
    if (const HeaderBar* header = findChild<HeaderBar*>(); header && lcPopover().isDebugEnabled()) {
        QStringList places;
        for (const QAbstractButton* button :
             header->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("Button$"))))
            if (button->isVisibleTo(this)) {
                const QPoint centre = button->mapTo(this, button->rect().center());
                // A button named fooButton with its centre at 480, 24 in this widget is logged as
                // fooButton@480,24.
                places.append(QStringLiteral("%1@%2,%3").arg(button->objectName()).arg(centre.x()).arg(centre.y()));
            }
        qCDebug(lcPopover).noquote() << "header buttons:" << places.join(QLatin1Char(' '));
    }
    // Stopped before anything else is decided, so a popover opened again in time keeps the page it
    // had.
    m_releaseShownPage.stop();
    // Closed a while, it gave its pages back: the panel (or detail) it showed is built again.
    if (!m_currentPage) {
        if (m_activeDetail)
            openDetail(*m_activeDetail);
        else
            selectionChanged();
        // The rebuilt page should stand there as it did before closing, so its fade and slide are
        // ended at once.
        settleAnimations();
    }
    m_deps.store->start();
    // Asked on every show, so onboarding comes up again until it has been completed.
    if (!m_deps.visibility->hasCompletedOnboarding())
        m_deps.services->showOnboarding();
}

void PopoverView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_deps.store->stop();
    // From the event loop, once whatever closed the popover (a button on one
    // of the pages, say) has returned: the pages out of view at once, the one
    // in view once the popover stayed closed a while, so a popover that lost
    // the focus and is opened again at once shows its page as it was.
    QTimer::singleShot(0, this, [this] {
        // The popover may have been opened again before this runs; then its pages are kept.
        if (!isVisible())
            releasePages(false);
    });
    m_releaseShownPage.start();
}

// Deletes pages directly, not deferred, so it must not run from code inside one of them; both
// callers reach it through a timer. With the overview in view and the other two panels built,
// false deletes those two and true deletes the overview as well. The selection and m_activeDetail
// are kept, and from them showEvent() rebuilds what was shown.
void PopoverView::releasePages(bool alsoTheOneInView)
{
    for (QPointer<QWidget>* page : {&m_overview, &m_toggles, &m_cleaner, &m_detailColumn}) {
        if (*page && (alsoTheOneInView || *page != m_currentPage))
            delete page->data();
    }
    // A null current page is the sign by which showEvent() knows that it has to build one.
    if (alsoTheOneInView)
        m_currentPage = nullptr;
    qCDebug(lcPopover) << (alsoTheOneInView ? "closed a while: the page in view was given back"
                                            : "closed: the pages out of view were given back");
    // Runs after the deletions, so the memory of the pages has already been freed when the
    // callback is called.
    if (m_deps.giveBackFreedMemory)
        m_deps.giveBackFreedMemory();
}

} // namespace quorvel
