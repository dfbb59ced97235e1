#include "Quorvel/Clipboard/ClipboardVaultWindowController.h"

#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "Quorvel/Clipboard/ClipboardVaultView.h"
#include "Quorvel/Parts/LanguageFollower.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(clipboardLog, "quorvel.app.clipboard")

// The vault's window: closing it only hides it.
class VaultWindow final : public QWidget {
public:
    std::function<void()> hidden;

    VaultWindow() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(QStringLiteral("ClipboardVaultWindow"));
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (hidden)
            hidden();
    }
};

} // namespace

ClipboardVaultWindowController::ClipboardVaultWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    Q_ASSERT(m_deps.vault && m_deps.monitor && m_deps.frontmost && m_deps.settings);
    // The window goes when the program loses the focus, as a panel does.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && isVisible())
            hide();
    });
}

ClipboardVaultWindowController::~ClipboardVaultWindowController()
{
    if (m_holdsGuard && m_deps.dismissGuard)
        m_deps.dismissGuard->release();
}

QPoint ClipboardVaultWindowController::position(const QRect& available, QSize window)
{
    return QPoint(available.x() + available.width() / 2 - window.width() / 2,
                  available.y() + available.height() / 2 - window.height() / 2 - raiseAboveCentre);
}

void ClipboardVaultWindowController::makeWindow()
{
    if (m_window)
        return;
    auto window = std::make_unique<VaultWindow>();
    window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault")));
    window->hidden = [this] {
        if (m_holdsGuard && m_deps.dismissGuard)
            m_deps.dismissGuard->release();
        m_holdsGuard = false;
    };
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    window->setFixedSize(ClipboardVaultView::viewSize);
    window->winId(); // the native window, for its exposure
    window->windowHandle()->installEventFilter(this);
    m_window = std::move(window);
    placeView();
    // The view is made again in a new language; the history is the vault's.
    new LanguageFollower(*m_window, [this] {
        m_window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault")));
        placeView();
    });
}

void ClipboardVaultWindowController::placeView()
{
    QLayout* layout = m_window->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    ClipboardVaultView::Dependencies view;
    view.vault = m_deps.vault;
    view.monitor = m_deps.monitor;
    view.settings = m_deps.settings;
    view.paste = [this](const ClipboardItem& item) { return paste(item); };
    view.hide = [this] { hide(); };
    view.openLink = m_deps.openLink;
    view.copyText = m_deps.copyText;
    view.clock = m_deps.clock;
    m_view = new ClipboardVaultView(std::move(view), m_window.get());
    if (m_deps.colorScheme)
        layout->addWidget(new QuorvelThemedRoot(*m_deps.colorScheme, m_view));
    else
        layout->addWidget(m_view);
}

bool ClipboardVaultWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && m_askOnExpose && m_window && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_askOnExpose = false;
        m_deps.keepOnAllWorkspaces(m_window.get());
    }
    return QObject::eventFilter(watched, event);
}

void ClipboardVaultWindowController::show()
{
    m_previousApp = ClipboardFigures::rememberedTarget(m_previousApp, m_deps.frontmost->frontmostApplication(),
                                                       m_deps.ownPid);
    makeWindow();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_window->move(position(screen->availableGeometry(), m_window->size()));
    if (!m_holdsGuard && m_deps.dismissGuard) {
        m_deps.dismissGuard->retain();
        m_holdsGuard = true;
    }
    if (!m_window->isVisible() && m_deps.keepOnAllWorkspaces) {
        // Asked while the window is withdrawn, so the window manager reads
        // it when it takes the window over, and again once the window is
        // exposed, which it is only after the manager has it: a manager that
        // passed over the withdrawn window's properties (one still letting go
        // of the window hidden a moment ago, or one that sets them anew as it
        // maps a window) gets the request then.
        m_deps.keepOnAllWorkspaces(m_window.get());
        m_askOnExpose = true;
    }
    m_window->show();
    qCDebug(clipboardLog) << "vault window shown";
    m_window->raise();
    m_window->activateWindow();
}

void ClipboardVaultWindowController::toggle()
{
    if (isVisible())
        hide();
    else
        show();
}

void ClipboardVaultWindowController::hide()
{
    if (m_window)
        m_window->hide();
}

bool ClipboardVaultWindowController::isVisible() const
{
    return m_window && m_window->isVisible();
}

std::optional<QString> ClipboardVaultWindowController::paste(const ClipboardItem& item)
{
    const std::optional<FrontmostApplication> target = m_previousApp;
    // Without a window to go back to the vault stays up, to say the entry was copied.
    if (target)
        hide();
    return m_deps.monitor->pasteItem(item, target);
}

} // namespace quorvel
