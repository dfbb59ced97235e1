/*
 * Turns input on a pin's window into calls on its controller, with PinGeometry deciding what a key
 * or a scroll means. Mouse presses get here when the view inside has ignored them, so dragging,
 * tapping and double clicks apply where no control lies. One press is followed from press through
 * moves to release in m_pressAt, m_moving and m_pressMoved, and the release clears the first two.
 * Closing ends in closeEvent(), which tells the controller.
 */
#include "Quorvel/Capture/PinnedScreenshotPanel.h"

#include "Quorvel/Capture/PinGeometry.h"
#include "Quorvel/Capture/PinViewState.h"
#include "Quorvel/Capture/PinnedScreenshotView.h"
#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CaptureTool.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

Q_DECLARE_LOGGING_CATEGORY(lcPins)

namespace quorvel {

PinnedScreenshotPanel::PinnedScreenshotPanel(PinnedScreenshotWindowController& controller, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_controller(controller)
{
    setObjectName(QStringLiteral("pinnedScreenshot"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned Screenshot")));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    // close() then hides the panel and leaves deleting it to its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(smallestFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new PinnedScreenshotView(controller, controller.state(), this);
    layout->addWidget(m_view);
    // Forces the native window into being. Without it windowHandle() is null before the first
    // show, and neither the property nor the event filter would be set.
    winId();
    if (QWindow* window = windowHandle()) {
        // Our own screenshots leave pins out (other programs' cannot be told to).
        window->setProperty(excludedFromCaptureProperty, true);
        window->installEventFilter(this);
    }
}

PinnedScreenshotPanel::~PinnedScreenshotPanel() = default;

void PinnedScreenshotPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Asked again once exposed: the window manager reads the request only
    // for a window it has taken over.
    m_askOnExpose = true;
}

bool PinnedScreenshotPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Expose events also come when a window stops being exposed, hence the isExposed() test. The
    // flag lets the request through once after each show.
    if (event->type() == QEvent::Expose && m_askOnExpose && watched == windowHandle() && windowHandle()->isExposed()) {
        m_askOnExpose = false;
        if (m_controller.environment().keepOnAllWorkspaces)
            m_controller.environment().keepOnAllWorkspaces(this);
    }
    return QWidget::eventFilter(watched, event);
}

void PinnedScreenshotPanel::keyPressEvent(QKeyEvent* event)
{
    using Kind = PinGeometry::KeyAction::Kind;
    const PinGeometry::KeyAction action = PinGeometry::keyAction(event->key(), event->text(), event->modifiers());
    PinnedScreenshotWindowController& c = m_controller;
    // For a standard key QWidget decides, and it passes on what it does not use; a consumed key is
    // swallowed without doing anything.
    switch (action.kind) {
    case Kind::standard: QWidget::keyPressEvent(event); return;
    case Kind::consumed: break;
    case Kind::close: c.close(); break;
    case Kind::edit: c.openInEditor(); break;
    case Kind::copy: c.copyImage(); break;
    case Kind::opacity: c.setOpacity(action.value); break;
    case Kind::scaleBy: c.scaleBy(action.value); break;
    case Kind::rotate: c.rotate(action.clockwise); break;
    case Kind::flipHorizontal: c.flipHorizontal(); break;
    case Kind::flipVertical: c.flipVertical(); break;
    case Kind::collapse: c.toggleCollapse(); break;
    }
    // Reached after c.close() too. That works because a closed pin is deleted later, not inside
    // the call.
    event->accept();
}

void PinnedScreenshotPanel::mousePressEvent(QMouseEvent* event)
{
    qCDebug(lcPins) << "pin pressed";
    // A click gives the pin the keys.
    activateWindow();
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::MiddleButton) {
        m_controller.close();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Kept in screen coordinates, because positions inside the window shift as the window
        // moves.
        m_pressAt = event->globalPosition();
        m_pressMoved = false;
    }
    event->accept();
}

void PinnedScreenshotPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressAt || !(event->buttons() & Qt::LeftButton) || m_controller.state().isClickThrough())
        return;
    if (m_manualMoveOffset) {
        // The offset is where in the window the press was. Pressed at (500, 300) with the window
        // at (480, 290), it is (20, 10); a pointer at (530, 340) then puts the window at (510,
        // 330).
        move((event->globalPosition() - *m_manualMoveOffset).toPoint());
        return;
    }
    // The distance is the sum of both directions: with a drag distance of 10, moving 6 across and
    // 4 down starts the move, 5 and 4 does not. m_moving keeps one press from starting it twice.
    if (m_moving || (event->globalPosition() - *m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_moving = true;
    // Keeps the release of a drag from counting as a tap that expands the collapsed bar.
    m_pressMoved = true;
    // The window manager moves it where it can; elsewhere it follows the pointer here.
    if (!windowHandle() || !windowHandle()->startSystemMove())
        m_manualMoveOffset = *m_pressAt - QPointF(pos());
}

void PinnedScreenshotPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before the resets below clear what it reads.
    const bool tapped = m_pressAt && !m_pressMoved && event->button() == Qt::LeftButton;
    m_pressAt.reset();
    m_manualMoveOffset.reset();
    m_moving = false;
    // A tap on the collapsed bar (not on its buttons) expands it.
    if (tapped && m_controller.state().isCollapsed())
        m_controller.toggleCollapse();
}

void PinnedScreenshotPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Without this the release ending the double click would look like a tap.
        m_pressAt.reset();
        m_controller.close();
        return;
    }
    mousePressEvent(event);
}

void PinnedScreenshotPanel::wheelEvent(QWheelEvent* event)
{
    using Kind = PinGeometry::ScrollAction::Kind;
    // Touchpads report pixels; a wheel reports angles, 120 for a usual notch, so an angle of 240
    // becomes 2. `precise` tells scrollAction() which of the two units it gets.
    const bool precise = !event->pixelDelta().isNull();
    const QPointF delta = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / 120.0;
    const PinGeometry::ScrollAction action =
        PinGeometry::scrollAction(delta.y(), delta.x(), precise, event->modifiers(), m_controller.state().opacity());
    switch (action.kind) {
    case Kind::passOn: event->ignore(); return;
    case Kind::ignored: break;
    case Kind::opacity: m_controller.setOpacity(action.value); break;
    case Kind::scaleBy: m_controller.scaleBy(action.value); break;
    }
    event->accept();
}

bool PinnedScreenshotPanel::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture gives the change since its last event: 0.05 enlarges the pin by a factor
            // of 1.05.
            m_controller.scaleBy(1 + gesture->value());
            return true;
        }
    }
    return QWidget::event(event);
}

void PinnedScreenshotPanel::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_controller.windowWillClose();
}

} // namespace quorvel
