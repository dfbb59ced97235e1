#include "Quorvel/Shell/StatusItemController.h"

#include "Quorvel/Shell/DashboardWindow.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shell/MenuBarTitleBuilder.h"
#include "Quorvel/Shell/PopoverHost.h"
#include "Quorvel/Shell/PopoverPlacement.h"
#include "Quorvel/Shell/StatusItem.h"
#include "Quorvel/Shell/TrayIconPainter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Telemetry/LifecycleObserver.h"

#include <QTimer>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStatusItem, "quorvel.app.statusitem")

namespace quorvel {
namespace {

constexpr const char* closePopoverNotification = "Quorvel.ClosePopover";
constexpr const char* popOutPopoverNotification = "Quorvel.PopOutPopover";
constexpr const char* toggleMicMuteNotification = "Quorvel.ToggleMicMute";

// The tooltip when no title is shown.
QString plainToolTip()
{
    return QStringLiteral("Quorvel");
}

} // namespace

StatusItemController::StatusItemController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_store(m_deps.storeSources, this)
{
    Q_ASSERT(m_deps.makePopover && m_deps.preferences && m_deps.lifecycle && m_deps.dismissGuard
             && m_deps.notifications && m_deps.settings && m_deps.subscribe && m_deps.services
             && m_deps.capture && m_deps.lockScreen && m_deps.showSpeedTest && m_deps.showCameraMirror);
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    if (!m_deps.makeWindowDashboard)
        m_deps.makeWindowDashboard = [](TelemetryStore&) { return new QWidget; };

    m_popover = m_deps.makePopover(m_store);
    connect(m_popover.get(), &PopoverHost::deactivated, this, &StatusItemController::closeOnDeactivation);
    connect(m_popover.get(), &PopoverHost::dismissRequested, this, &StatusItemController::closePopoverDirectly);

    buildContextMenu();
    setUpStatusItem();

    m_deps.lifecycle->start();
    updateCadence();
    restartTitleUpdates();

    // Observed for the life of the process.
    NotificationCenter& center = *m_deps.notifications;
    center.observe(QLatin1String(closePopoverNotification), this, [this](const QVariantMap&) { closePopoverDirectly(); });
    center.observe(QLatin1String(popOutPopoverNotification), this, [this](const QVariantMap&) { popOutPopover(); });
    center.observe(QLatin1String(toggleMicMuteNotification), this, [this](const QVariantMap&) { toggleMicMute(); });
    // The guard's card asks for its sheet: the popover opens on the
    // quick-toggles panel, and the ask goes again to the panel now there
    // (a panel already open has its sheet up and ignores the second ask).
    center.observe(QStringLiteral("Quorvel.OpenCameraMicGuard"), this, [this](const QVariantMap&) {
        if (isPopoverShown() || !m_deps.statusItem)
            return;
        if (m_deps.selectGuardPanel)
            m_deps.selectGuardPanel();
        m_store.start();
        m_popover->showAt(PopoverPlacement::anchorFor(m_deps.statusItem->geometry(), m_deps.statusItem->geometry().center()));
        updateCadence();
        emit popoverShownChanged(true);
        QTimer::singleShot(0, this, [this] { m_deps.notifications->post(QStringLiteral("Quorvel.OpenCameraMicGuard")); });
    });
    center.observe(QLatin1String(MenuBarPreferences::changedNotification), this,
                   [this](const QVariantMap&) { refreshMenuBarDisplay(); });
    for (const QString& name : m_deps.dutiesNeedsChanged)
        center.observe(name, this, [this](const QVariantMap&) { updateCadence(); });
    connect(m_deps.preferences, &MenuBarPreferences::selectedChanged, this, &StatusItemController::refreshContextMenu);

    if (!m_deps.statusItem)
        openDashboardWindow();
}

void StatusItemController::setUpStatusItem()
{
    if (!m_deps.statusItem)
        return;
    StatusItem& item = *m_deps.statusItem;
    item.setIcon(TrayIconPainter::icon(m_lastIconValue));
    item.setToolTip(m_lastRenderedTitle.isEmpty() ? plainToolTip() : m_lastRenderedTitle);
    item.setContextMenu(&m_menu);
    connect(&item, &StatusItem::leftClicked, this, &StatusItemController::handleClick);
    item.setVisible(true);
}

void StatusItemController::trayHostAppeared()
{
    std::unique_ptr<StatusItem> item = m_deps.makeStatusItem ? m_deps.makeStatusItem() : nullptr;
    if (!item)
        return;
    qCDebug(lcStatusItem) << "a tray host came up; the icon docks there";
    const bool windowed = !m_deps.statusItem;
    // The old icon (if any) goes with its tray's window; a new one is placed
    // by the tray that is there now.
    m_deps.statusItem = std::move(item);
    setUpStatusItem();
    // The window stood in for the tray: with an icon to come back by, it
    // closes (closing it no longer ends the program).
    if (windowed && m_window)
        m_window->close();
}

StatusItemController::~StatusItemController()
{
    m_titleTask.reset();
    delete m_window.data();
}

DashboardWindow* StatusItemController::dashboardWindow() const
{
    return m_window.data();
}

bool StatusItemController::isPopoverShown() const
{
    return m_popover->isShown();
}

bool StatusItemController::popoverShouldClose() const
{
    return !m_deps.dismissGuard->isBlocked();
}

void StatusItemController::handleClick(const QPoint& pointer)
{
    qCDebug(lcStatusItem) << "click at" << pointer << "popover shown" << isPopoverShown();
    if (isPopoverShown()) {
        closePopoverDirectly();
        return;
    }
    if (m_closedOnDeactivation.isValid()) {
        const bool sameClick = m_closedOnDeactivation.elapsed() < reopenAfterDeactivationMs;
        m_closedOnDeactivation.invalidate();
        if (sameClick) {
            qCDebug(lcStatusItem) << "the click that closed the popover: not reopened";
            return;
        }
    }
    m_store.start();
    const QRect icon = m_deps.statusItem ? m_deps.statusItem->geometry() : QRect();
    m_popover->showAt(PopoverPlacement::anchorFor(icon, pointer));
    updateCadence();
    emit popoverShownChanged(true);
}

void StatusItemController::closePopoverDirectly()
{
    qCDebug(lcStatusItem) << "close asked; popover shown" << isPopoverShown() << "guard held"
                          << m_deps.dismissGuard->isBlocked();
    if (!isPopoverShown() || !popoverShouldClose())
        return;
    m_popover->hidePopover();
    popoverDidClose();
}

void StatusItemController::closeOnDeactivation()
{
    qCDebug(lcStatusItem) << "deactivated; popover shown" << isPopoverShown() << "guard held"
                          << m_deps.dismissGuard->isBlocked();
    if (!isPopoverShown() || m_deps.dismissGuard->isBlocked())
        return;
    // The tray host may take the focus for a click on the icon only after
    // that click has opened the popover: with the pointer still on the icon
    // the user has not gone elsewhere, and a click there closes it anyway.
    // A window of ours that took the focus (one the popover or the tray menu
    // opened) is somewhere else: the popover closes rather than cover it.
    if (m_deps.statusItem && m_deps.statusItem->isUnderPointer() && !QGuiApplication::focusWindow()) {
        qCDebug(lcStatusItem) << "the pointer is on the icon: the popover stays";
        // With the focus back, going elsewhere later closes it as usual.
        m_popover->reactivate();
        return;
    }
    m_popover->hidePopover();
    popoverDidClose();
    m_closedOnDeactivation.start();
}

void StatusItemController::popoverDidClose()
{
    // Holds a sheet of the closed popover forgot cannot keep the next one open.
    m_deps.dismissGuard->reset();
    m_store.stop();
    updateCadence();
    emit popoverShownChanged(false);
}

void StatusItemController::popOutPopover()
{
    // The window opens even when the guard keeps the popover up.
    closePopoverDirectly();
    openDashboardWindow();
}

void StatusItemController::openDashboardWindow()
{
    if (m_window) {
        m_window->present();
        return;
    }
    // The window's own store, distinct from the popover's; it lives as long as the window.
    auto store = std::make_unique<TelemetryStore>(m_deps.storeSources);
    QWidget* content = m_deps.makeWindowDashboard(*store);
    auto* window = new DashboardWindow(*m_deps.settings, content);
    store->setParent(window);
    m_windowStore = store.release();
    m_window = window;
    connect(window, &DashboardWindow::closed, this, &StatusItemController::dashboardWindowClosed);
    connect(window, &DashboardWindow::minimizedChanged, this, [this] { updateCadence(); });
    window->present();
    m_windowStore->start();
    updateCadence();
}

void StatusItemController::dashboardWindowClosed()
{
    if (!m_window)
        return;
    m_windowStore->stop();
    m_windowStore = nullptr;
    m_window->deleteLater();
    m_window = nullptr;
    updateCadence();
    // Without a tray nothing else leads back to the dashboard.
    if (!m_deps.statusItem && m_deps.quit)
        m_deps.quit();
}

bool StatusItemController::hasBackgroundNeed() const
{
    return !m_deps.preferences->selected().isEmpty() || (m_deps.dutiesNeedTelemetry && m_deps.dutiesNeedTelemetry());
}

void StatusItemController::updateCadence()
{
    const bool dashboardVisible = isPopoverShown() || (m_window && m_window->isOnScreen());
    if (dashboardVisible)
        m_cadence = Cadence::foreground;
    else if (hasBackgroundNeed())
        m_cadence = Cadence::background;
    else
        m_cadence = Cadence::suspended;
    m_deps.lifecycle->setActiveCadence(m_cadence);
}

void StatusItemController::restartTitleUpdates()
{
    m_titleTask.reset();
    // Only a shown title needs the feed: the background duties have their own.
    if (m_deps.preferences->selected().isEmpty())
        return;
    // The engine hands a new subscriber its latest snapshot at once, so the
    // title is redrawn without waiting for the next pass.
    m_titleTask = m_deps.subscribe(this, [this](const TelemetrySnapshot& snapshot) { handleSnapshot(snapshot); });
}

void StatusItemController::handleSnapshot(const TelemetrySnapshot& snapshot)
{
    // The tray stays in sight beside the open popover, so its figure follows
    // every snapshot as well: a title resting while the popover is open would
    // show a figure minutes old next to the live one.
    const MenuBarPreferences& preferences = *m_deps.preferences;
    if (preferences.selected().isEmpty())
        return;
    const QString title = makeMenuBarTitle(snapshot, preferences.selected(), preferences.showMiniBars(),
                                           preferences.showThermalAndPower())
                              .value_or(QString());
    if (title == m_lastRenderedTitle)
        return;
    m_lastRenderedTitle = title;
    const std::optional<MetricKind> metric = iconMetric();
    renderTitle(title);
    const std::optional<QString> value = metric ? makeMenuBarIconValue(snapshot, *metric) : std::nullopt;
    if (value != m_lastIconValue && m_deps.statusItem) {
        m_lastIconValue = value;
        m_deps.statusItem->setIcon(TrayIconPainter::icon(value));
    }
}

void StatusItemController::renderTitle(const QString& title)
{
    if (m_deps.statusItem)
        m_deps.statusItem->setToolTip(title.isEmpty() ? plainToolTip() : title);
}

std::optional<MetricKind> StatusItemController::iconMetric() const
{
    std::optional<MetricKind> shown;
    for (MetricKind kind : MenuBarPreferences::availableMetrics) {
        if (!m_deps.preferences->selected().contains(kind))
            continue;
        if (shown)
            return std::nullopt;
        shown = kind;
    }
    return shown;
}

void StatusItemController::refreshMenuBarDisplay()
{
    updateCadence();
    restartTitleUpdates();
    if (!m_deps.preferences->selected().isEmpty())
        return; // the restarted task redraws from the engine's latest snapshot
    m_lastRenderedTitle.clear();
    renderTitle(m_lastRenderedTitle);
    if (m_lastIconValue && m_deps.statusItem) {
        m_lastIconValue.reset();
        m_deps.statusItem->setIcon(TrayIconPainter::icon(std::nullopt));
    }
}

void StatusItemController::toggleMetric(const QString& rawValue)
{
    const std::optional<MetricKind> kind = fromRaw<MetricKind>(rawValue);
    if (!kind)
        return;
    // The change is announced, and the announcement refreshes the display.
    m_deps.preferences->toggle(*kind);
}

void StatusItemController::showIconOnly()
{
    m_deps.preferences->clearSelection();
    refreshMenuBarDisplay();
}

} // namespace quorvel
