/*
 * Watches for the pointer crossing into one rectangle at the top edge of the main screen.
 * install() asks for the screen once, fixes the rectangle and starts the timer; each poll() then
 * compares the pointer's side with the one seen last. m_rect doubles as the installed flag, so a
 * changed screen is picked up only after uninstall() and a new install().
 */
#include "Quorvel/Mirror/NotchHoverTriggerController.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcMirrorTrigger, "quorvel.app.mirror")

} // namespace

std::optional<QRectF> notchRect(const ScreenTopInsets& screen)
{
    if (screen.topInset <= 0 || !screen.leftArea || !screen.rightArea || screen.leftArea->isEmpty()
        || screen.rightArea->isEmpty())
        return std::nullopt;
    // A left area ending at 800, a right one starting at 1000 and an inset of 32 give a band from
    // x 800, 200 wide and 42 high.
    const double left = screen.leftArea->right();
    const double right = screen.rightArea->left();
    if (right - left <= 0)
        return std::nullopt;
    return QRectF(left, screen.frame.top(), right - left, screen.topInset + 10);
}

NotchHoverTriggerController::NotchHoverTriggerController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &NotchHoverTriggerController::poll);
}

QRectF NotchHoverTriggerController::triggerRect(const ScreenTopInsets& screen)
{
    if (const std::optional<QRectF> notch = notchRect(screen))
        return *notch;
    return QRectF(screen.frame.center().x() - stripWidth / 2, screen.frame.top(), stripWidth, stripHeight);
}

void NotchHoverTriggerController::install()
{
    if (m_rect)
        return;
    const std::optional<ScreenTopInsets> screen = m_deps.mainScreen ? m_deps.mainScreen() : std::nullopt;
    if (!screen)
        return;
    m_rect = triggerRect(*screen);
    m_inside = true; // as if the pointer stood there: it has to come in first
    m_timer.start();
    qCDebug(lcMirrorTrigger) << "top edge hover trigger installed at" << *m_rect;
}

void NotchHoverTriggerController::uninstall()
{
    m_timer.stop();
    m_rect.reset();
}

void NotchHoverTriggerController::poll()
{
    if (!m_rect || !m_deps.pointer)
        return;
    const QPoint pointer = m_deps.pointer();
    // The middle of the pointer's pixel is tested, because QRectF::contains() counts the edges as
    // inside. For a strip from 860 to 1060, pixel 1060 is tested as 1060.5 and stays out.
    const bool inside = m_rect->contains(QPointF(pointer) + QPointF(0.5, 0.5));
    const bool entered = inside && !m_inside;
    if (!inside && m_inside)
        qCDebug(lcMirrorTrigger) << "top edge hover left";
    // Stored before onHover runs, so a poll() made from inside the callback does not count the
    // same entry again.
    m_inside = inside;
    if (entered) {
        qCDebug(lcMirrorTrigger) << "top edge hover entered";
        if (m_deps.onHover)
            m_deps.onHover();
    }
}

std::optional<ScreenTopInsets> NotchHoverTriggerController::qtMainScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    ScreenTopInsets insets;
    insets.frame = QRectF(screen->geometry());
    return insets;
}

} // namespace quorvel
