#include "Quorvel/Onboarding/OnboardingWindowController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

Q_DECLARE_LOGGING_CATEGORY(lcOnboarding)

namespace quorvel {

namespace {

// The onboarding window: it deletes itself (with its wizard) once closed.
// It holds no popover dismissal guard: it takes the focus, and an open
// popover closes instead of covering it.
class OnboardingWindow final : public QWidget {
public:
    // Called once the window has accepted to close (it is deleted a moment later).
    std::function<void()> closing;

    OnboardingWindow()
        : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("onboardingWindow"));
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (event->isAccepted() && closing)
            closing();
    }
};

} // namespace

OnboardingWindowController::OnboardingWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    Q_ASSERT(m_deps.wizard && m_deps.notifications);
    m_deps.notifications->observe(QString::fromLatin1(OnboardingWizardView::opensSystemSettings), this,
                                  [this](const QVariantMap&) { moveToTopRightCorner(); });
}

OnboardingWindowController::~OnboardingWindowController()
{
    // Also one that closed just now and waits to be deleted: it draws on what goes with this object's owner.
    delete m_made.data();
}

QWidget* OnboardingWindowController::window() const
{
    return m_window.data();
}

void OnboardingWindowController::makeWindow()
{
    auto* window = new OnboardingWindow;
    OnboardingWizardView::Dependencies wizard = m_deps.wizard();
    // The wizard's end closes its window.
    wizard.onFinish = [window = QPointer<QWidget>(window)] {
        if (window)
            window->close();
    };
    m_wizard = new OnboardingWizardView(std::move(wizard));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_wizard);
    window->setFixedSize(OnboardingWizardView::fixedSize);
    // A window on its way out is not shown again: the next show() makes a new one.
    window->closing = [this] {
        m_window = nullptr;
        m_wizard = nullptr;
    };
    connect(window, &QObject::destroyed, this, [this] {
        qCDebug(lcOnboarding) << "onboarding window closed";
        emit closed();
    });
    // Centred on the screen it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->winId(); // the native window, for its exposure
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(this);
    m_window = window;
    m_made = window;
    ++m_windowsMade;
}

void OnboardingWindowController::show()
{
    const bool made = !m_window;
    if (made)
        makeWindow();
    // Titled again each time: the language may have changed since it opened.
    m_window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Welcome to Quorvel")));
    if (!m_window->isVisible() && m_deps.keepOnAllWorkspaces) {
        // Asked while the window is withdrawn and again once it is exposed
        // (XcbWindowStates): the manager reads it when it takes the window over.
        m_deps.keepOnAllWorkspaces(m_window);
        m_askOnExpose = true;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    qCDebug(lcOnboarding) << "onboarding shown:" << (made ? "new window" : "the open window");
}

QPoint OnboardingWindowController::topRightCorner(const QRect& available, const QSize& frame)
{
    return QPoint(available.x() + available.width() - frame.width() - cornerInset, available.y() + cornerInset);
}

void OnboardingWindowController::moveToTopRightCorner()
{
    if (!m_window)
        return;
    const QScreen* screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint corner = topRightCorner(screen->availableGeometry(), m_window->frameGeometry().size());
    // move() places the frame, decorations included.
    m_window->move(corner);
    m_window->raise();
    qCDebug(lcOnboarding) << "onboarding moved to the top-right corner:" << corner;
}

bool OnboardingWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && m_askOnExpose && m_window && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_askOnExpose = false;
        if (m_deps.keepOnAllWorkspaces)
            m_deps.keepOnAllWorkspaces(m_window);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvel
