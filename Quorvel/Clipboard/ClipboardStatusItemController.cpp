/*
 * Runs the clipboard history's tray icon and the small window that opens from it. The stored
 * switch decides whether an icon is installed; its click goes to togglePopover, which notes the
 * window in front, builds the quick view if needed, places it and activates it. The view reads
 * that remembered window through a callback and hands a chosen entry back to paste, which closes
 * the quick view and passes entry and target to the monitor. The order matters: the window in
 * front must be read before the quick view takes the focus. Losing activation closes the quick
 * view unless the shared guard is blocked.
 */
#include "Quorvel/Clipboard/ClipboardStatusItemController.h"

#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "Quorvel/Clipboard/ClipboardMenuBarPopoverView.h"
#include "Quorvel/Clipboard/ClipboardVaultWindowController.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/PopoverPlacement.h"
#include "Quorvel/Shell/StatusItem.h"
#include "Quorvel/Shell/TrayIconPainter.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// Says which window the quick view would paste into, and how a paste ended.
Q_LOGGING_CATEGORY(quickViewLog, "quorvel.app.clipboard")

QString windowName(const std::optional<FrontmostApplication>& app)
{
    // For the log only. The window number is written in hexadecimal: 255 becomes "window 0xff".
    if (!app)
        return QStringLiteral("no window");
    return QStringLiteral("window 0x%1").arg(app->window, 0, 16);
}

} // namespace

// The quick view's window: frameless, on top, 380 × 470 whatever its
// content asks, closed when the user goes elsewhere unless the guard is held.
class ClipboardStatusItemController::Popover final : public QWidget {
public:
    // Keeps a reference to the guard, so the guard has to outlive this window. The controller
    // declares m_guard before m_popover, and members are destroyed in reverse order.
    Popover(PopoverDismissGuard& guard, std::function<void()> lostActivation)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_guard(guard),
          m_lostActivation(std::move(lostActivation))
    {
        setObjectName(QStringLiteral("ClipboardQuickViewWindow"));
        setWindowTitle(QStringLiteral("Quorvel"));
        setFixedSize(ClipboardMenuBarPopoverView::viewSize);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::Mid));
        // A one pixel pen draws the right and bottom lines at the rectangle's far edge, so without
        // the -1 they would fall outside the window. At 380 wide the last line lies on column 379.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    bool event(QEvent* event) override
    {
        // The guard is blocked while a question has its own window, whose activation would
        // otherwise close the quick view under it. The visibility test keeps a deactivation that
        // follows hide() from asking for another close.
        if (event->type() == QEvent::WindowDeactivate && isVisible() && !m_guard.isBlocked() && m_lostActivation)
            m_lostActivation();
        return QWidget::event(event);
    }

private:
    PopoverDismissGuard& m_guard;
    std::function<void()> m_lostActivation;
};

ClipboardStatusItemController::ClipboardStatusItemController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // These five are used without further checks. The vault window, the icon factory and the
    // colour scheme may be missing and are tested where they are needed.
    Q_ASSERT(m_deps.settings && m_deps.overflow && m_deps.vault && m_deps.monitor && m_deps.frontmost);
    const QString key = QString::fromLatin1(enabledKey);
    // Asks for existence first, so that a stored false is not mistaken for a missing value and
    // switched back on.
    if (m_deps.settings->hasStoredValue(key)) {
        m_enabled = m_deps.settings->boolValue(key);
    } else {
        m_enabled = true;
        m_deps.settings->setValue(key, true);
    }
    if (m_enabled)
        installStatusItem();
    // Serves the log alone; nothing else here depends on how a paste ended.
    connect(m_deps.monitor, &ClipboardMonitor::pasteFinished, this, [](bool typed) {
        qCDebug(quickViewLog) << (typed ? "paste typed" : "paste not typed: the window did not come to the front");
    });
}

// The quick view is built the first time it is needed: a program that never
// opens it keeps neither its widgets nor the images they load.
void ClipboardStatusItemController::ensurePopover()
{
    // Makes the call repeatable, so togglePopover, view() and popoverWindow() can each ask without
    // knowing who came first.
    if (m_popover)
        return;
    m_popover = std::make_unique<Popover>(m_guard, [this] { closePopover(); });
    ClipboardMenuBarPopoverView::Dependencies view;
    view.vault = m_deps.vault;
    view.monitor = m_deps.monitor;
    view.settings = m_deps.settings;
    // Reads the member when called, not now: the window is built once but the target changes with
    // each opening.
    view.previousApp = [this] { return m_previousApp; };
    view.paste = [this](const ClipboardItem& item) { return paste(item); };
    view.openVault = [this] {
        // The quick view goes first, so it does not stay on top of the vault window.
        closePopover();
        if (m_deps.vaultWindow)
            m_deps.vaultWindow->show();
    };
    view.dismissGuard = &m_guard;
    view.clock = m_deps.clock;
    // The popover becomes the view's parent and owner; m_view is a plain pointer that stays valid
    // as long as m_popover.
    m_view = new ClipboardMenuBarPopoverView(std::move(view), m_popover.get());
    if (m_deps.colorScheme)
        m_popover->layout()->addWidget(new QuorvelThemedRoot(*m_deps.colorScheme, m_view));
    else
        m_popover->layout()->addWidget(m_view);
}

// Takes the icon out of the overflow controller while it still exists, so that controller has to
// outlive this object.
ClipboardStatusItemController::~ClipboardStatusItemController()
{
    removeStatusItem();
}

void ClipboardStatusItemController::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_deps.settings->setValue(QString::fromLatin1(enabledKey), enabled);
    if (enabled)
        installStatusItem();
    else
        removeStatusItem();
    // Sent last, when the setting is stored and the icon has been dealt with, so listeners see the
    // finished state.
    emit enabledChanged(enabled);
}

// Makes the icon anew for the tray that has just appeared, including the case where the factory
// gave none earlier. An open quick view closes on the way, through removeStatusItem.
void ClipboardStatusItemController::trayHostAppeared()
{
    if (!m_enabled)
        return;
    removeStatusItem();
    installStatusItem();
}

void ClipboardStatusItemController::retranslate()
{
    if (m_item)
        m_item->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault — Click to view clipboard history")));
}

// Does nothing when an icon exists. If the factory returns none, m_item stays null while the
// feature remains enabled, and trayHostAppeared tries again.
void ClipboardStatusItemController::installStatusItem()
{
    if (m_item || !m_deps.makeStatusItem)
        return;
    m_item = m_deps.makeStatusItem();
    if (!m_item)
        return;
    m_item->setIcon(TrayIconPainter::icon(std::nullopt, QString::fromLatin1(symbol)));
    retranslate();
    connect(m_item.get(), &StatusItem::leftClicked, this, &ClipboardStatusItemController::togglePopover);
    m_item->setVisible(true);
    // The overflow controller receives a plain pointer and does not own the item; removeStatusItem
    // has to withdraw it before the item is destroyed.
    m_deps.overflow->registerCollapsible(m_item.get());
}

// Closes the quick view even when there is no icon, since it can be open without one.
void ClipboardStatusItemController::removeStatusItem()
{
    closePopover();
    if (!m_item)
        return;
    m_deps.overflow->unregisterCollapsible(m_item.get());
    m_item->setVisible(false);
    m_item.reset();
}

void ClipboardStatusItemController::togglePopover(const QPoint& pointer)
{
    if (isPopoverShown()) {
        closePopover();
        return;
    }
    std::optional<FrontmostApplication> front = m_deps.frontmost->frontmostApplication();
    // The click on the icon can take the focus before it is read: then the
    // window last in front that was not ours is the one the user came from.
    if (!front || (front->pid != 0 && front->pid == m_deps.ownPid)) {
        // When no earlier foreign window is known, the value read first is kept and goes on to
        // rememberedTarget together with this program's process number.
        if (std::optional<FrontmostApplication> last = m_deps.frontmost->lastForeignApplication())
            front = last;
    }
    m_previousApp = ClipboardFigures::rememberedTarget(m_previousApp, front, m_deps.ownPid);
    ensurePopover();
    // Must follow the assignment of m_previousApp, because the view gets the target through its
    // callback.
    m_view->refreshTarget();
    const QRect anchor = PopoverPlacement::anchorFor(m_item ? m_item->geometry() : QRect(), pointer);
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    // The anchor's centre may lie on no screen. Without any screen at all, a rectangle of the
    // popover's own size at the origin stands in as the available area.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), m_popover->size());
    m_popover->setGeometry(PopoverPlacement::place(m_popover->size(), anchor, available));
    m_popover->show();
    m_popover->raise();
    // Activation is needed for the keyboard and also for closing: a window that was never active
    // gets no deactivation event.
    m_popover->activateWindow();
    qCDebug(quickViewLog).noquote() << "quick view opened, pastes into" << windowName(m_previousApp) << "(in front:"
                                    << windowName(front) << "of process" << (front ? front->pid : 0) << ")";
}

bool ClipboardStatusItemController::isPopoverShown() const
{
    return m_popover && m_popover->isVisible();
}

// Hides before it resets the guard, so a deactivation caused by hiding meets an invisible window.
// The reset lets the next opening start unblocked.
void ClipboardStatusItemController::closePopover()
{
    if (m_popover && m_popover->isVisible()) {
        m_popover->hide();
        m_guard.reset();
    }
}

QWidget* ClipboardStatusItemController::popoverWindow()
{
    ensurePopover();
    return m_popover.get();
}

std::optional<QString> ClipboardStatusItemController::paste(const ClipboardItem& item)
{
    const std::optional<FrontmostApplication> target = m_previousApp;
    // Without a window to go back to the quick view stays, to say the entry was copied.
    if (target)
        closePopover();
    // Runs after the quick view is gone, so that it no longer holds the focus when the target is
    // to come to the front. The returned text, if any, is handed to the caller.
    return m_deps.monitor->pasteItem(item, target);
}

} // namespace quorvel
