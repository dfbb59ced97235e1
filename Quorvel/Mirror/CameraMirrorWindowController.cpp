/*
 * Keeps a single top-level window around the camera view and ties the store to it: show() starts
 * the store, while hide() and the window's close event stop it. The order inside show() matters:
 * make() builds the window, apply() sets its flags without checking m_window, and only then is the
 * window sized, placed and shown. The panel window's two callbacks lead back here when the focus
 * goes or the window is closed.
 */
#include "Quorvel/Mirror/CameraMirrorWindowController.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcMirrorWindow, "quorvel.app.mirror")

// The window around the panel: dragged by its background, and it tells when
// it loses the focus or is closed by the window manager.
class MirrorPanelWindow final : public QWidget {
public:
    std::function<void()> deactivated;
    std::function<void()> closed;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        QWidget::mousePressEvent(event);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate && isVisible() && deactivated)
            deactivated();
        return QWidget::event(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (closed)
            closed();
        QWidget::closeEvent(event);
    }
};

} // namespace

CameraMirrorWindowController::CameraMirrorWindowController(CameraMirrorStore& store, ColorSchemeSource& scheme,
                                                           CameraMirrorView::Actions actions, QObject* parent)
    : QObject(parent), m_store(store), m_scheme(scheme), m_actions(std::move(actions))
{
    // The caller's own close action is replaced before make() hands m_actions to a view, so
    // closing from the view goes through hide() and stops the store too.
    m_actions.close = [this] { hide(); };
}

CameraMirrorWindowController::~CameraMirrorWindowController()
{
    delete m_window;
}

void CameraMirrorWindowController::make()
{
    if (m_window)
        return;
    auto* window = new MirrorPanelWindow;
    window->setObjectName(QStringLiteral("cameraMirrorWindow"));
    window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror")));
    m_view = new CameraMirrorView(m_store, m_actions);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QuorvelThemedRoot(m_scheme, m_view));
    // A new language: a new view over the same camera store, in place of the old one.
    new LanguageFollower(*window, [this, window] {
        window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror")));
        QLayout* column = window->layout();
        // Deleting a layout item leaves its widget alive, so the widget is deleted first. takeAt()
        // gives null once the layout is empty, which ends the loop.
        while (QLayoutItem* item = column->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        m_view = new CameraMirrorView(m_store, m_actions);
        column->addWidget(new QuorvelThemedRoot(m_scheme, m_view));
        if (window->isVisible())
            m_view->setFocus();
    });
    // A mode changed in the store takes effect at the next show(), so both the stored and the
    // applied mode have to be popover before a lost focus hides the window.
    window->deactivated = [this] {
        if (m_store.windowMode() == CameraMirrorWindowMode::popover && m_appliedMode == CameraMirrorWindowMode::popover)
            hide();
    };
    window->closed = [this] {
        m_store.stop();
        emit shownChanged(false);
    };
    m_window = window;
}

void CameraMirrorWindowController::apply(CameraMirrorWindowMode mode)
{
    // m_appliedMode starts empty and so differs from every mode: the first call always sets the
    // flags.
    if (m_appliedMode == mode)
        return;
    // setWindowFlags() hides a visible window, so its state is noted here and it is shown again at
    // the end.
    const bool wasVisible = m_window->isVisible();
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowStaysOnTopHint;
    if (mode != CameraMirrorWindowMode::floating)
        flags |= Qt::FramelessWindowHint;
    m_window->setWindowFlags(flags);
    m_appliedMode = mode;
    if (wasVisible)
        m_window->show();
}

QPoint CameraMirrorWindowController::placement(CameraMirrorWindowMode mode, QSize window, const QRect& available,
                                               std::optional<QPoint> anchor)
{
    if (mode == CameraMirrorWindowMode::floating)
        return available.center() - QPoint(window.width() / 2, window.height() / 2);
    // QRect::right() is the last pixel inside, hence the + 1. A free area at (0, 30) of 1920 x
    // 1050 and a 320 x 240 window give (1580, 38). A popover anchor at (1900, 10) gives (1740, 38)
    // instead, which the clamp below moves to (1600, 38).
    QPoint origin(available.right() + 1 - window.width() - 20, available.top() + 8);
    if (mode == CameraMirrorWindowMode::popover && anchor) {
        // Under (or over) the tray icon, kept inside the screen.
        origin.setX(anchor->x() - window.width() / 2);
        origin.setY(anchor->y() < available.center().y() ? std::max(available.top() + 8, anchor->y() + 16)
                                                          : anchor->y() - 16 - window.height());
    }
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow. A window larger than the area ends up at its left or top edge.
    origin.setX(std::clamp(origin.x(), available.left(), std::max(available.left(), available.right() + 1 - window.width())));
    origin.setY(std::clamp(origin.y(), available.top(), std::max(available.top(), available.bottom() + 1 - window.height())));
    return origin;
}

void CameraMirrorWindowController::show(std::optional<QPoint> anchor)
{
    make();
    const CameraMirrorWindowMode mode = m_store.windowMode();
    apply(mode);
    m_window->adjustSize();
    QScreen* screen = QGuiApplication::screenAt(anchor.value_or(QCursor::pos()));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        m_window->move(placement(mode, m_window->sizeHint().expandedTo(m_window->size()), screen->availableGeometry(), anchor));
    // Read before the window is shown: a second show() moves the window and starts the store
    // again, but sends no second signal.
    const bool wasShown = m_window->isVisible();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_view->setFocus();
    qCDebug(lcMirrorWindow) << "camera mirror window shown";
    m_store.start();
    if (!wasShown)
        emit shownChanged(true);
}

void CameraMirrorWindowController::hide()
{
    // Taken before hiding, as the signal is sent only for a window that was visible. The store is
    // stopped in either case, even before the first make().
    const bool wasShown = isShown();
    if (m_window)
        m_window->hide();
    m_store.stop();
    if (wasShown) {
        qCDebug(lcMirrorWindow) << "camera mirror window hidden";
        emit shownChanged(false);
    }
}

void CameraMirrorWindowController::toggle(std::optional<QPoint> anchor)
{
    if (isShown())
        hide();
    else
        show(anchor);
}

bool CameraMirrorWindowController::isShown() const
{
    return m_window && m_window->isVisible();
}

} // namespace quorvel
