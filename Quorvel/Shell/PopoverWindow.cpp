/*
 * Keeps one frameless top-level window for the popover's whole life and reports to the controller
 * what happens to it. The controller drives it through showAt, reactivate and hidePopover; the
 * inner frame and the application state feed deactivated and dismissRequested back. Nothing here
 * closes the window in answer to those signals. The shared m_hiding flag keeps the window's own
 * hiding from being reported as the user leaving.
 */
#include "Quorvel/Shell/PopoverWindow.h"

#include "Quorvel/Shell/PopoverPlacement.h"

#include "QuorvelWidgets/Views/PressLog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace quorvel {

namespace {

// Says when a press on the popover has been handled (PressLog).
Q_LOGGING_CATEGORY(lcPopoverPresses, "quorvel.app.popover")

} // namespace

// The top-level widget. It reports loss of activation and an Esc nobody
// inside took; hiding stays with the controller.
class PopoverWindow::Frame final : public QWidget {
public:
    explicit Frame(PopoverWindow& owner)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_owner(owner)
    {
        setObjectName(QStringLiteral("QuorvelPopover"));
        setWindowTitle(QStringLiteral("Quorvel"));
        setFixedSize(PopoverWindow::size);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        // Hiding the window deactivates it too: only the user going elsewhere counts.
        if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !m_owner.m_hiding)
            emit m_owner.deactivated();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Only a bare Esc counts; Shift+Esc goes on to QWidget. Returning without the base call
        // leaves the event accepted.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            emit m_owner.dismissRequested();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    // The owner holds this frame in its unique_ptr, so the reference stays valid for the frame's
    // life.
    PopoverWindow& m_owner;
};

PopoverWindow::PopoverWindow(QObject* parent) : PopoverHost(parent), m_window(std::make_unique<Frame>(*this))
{
    PressLog::watch(m_window.get(), lcPopoverPresses(), QStringLiteral("popover"));
    // Another application taking over counts too, not only another window of ours.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // One switch to another application can pass both here and through the frame's
        // changeEvent, so receivers must cope with a repeated signal.
        if (state != Qt::ApplicationActive && isShown() && !m_hiding)
            emit deactivated();
    });
}

// Defaulted here because unique_ptr needs the complete Frame to delete it, and the header only
// declares it.
PopoverWindow::~PopoverWindow() = default;

void PopoverWindow::setContent(QWidget* content)
{
    // The layout reparents the widget to the frame. A second call adds below the first; nothing is
    // replaced.
    m_window->layout()->addWidget(content);
}

void PopoverWindow::setContentMaker(std::function<QWidget*()> make)
{
    m_makeContent = std::move(make);
}

QWidget* PopoverWindow::window() const
{
    return m_window.get();
}

bool PopoverWindow::isShown() const
{
    return m_window->isVisible();
}

void PopoverWindow::showAt(const QRect& anchor)
{
    // The maker is emptied before it runs, so it is used once, and the content is in place before
    // the window first appears.
    if (m_makeContent)
        setContent(std::exchange(m_makeContent, {})());
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen the area is the popover's own size at the origin, so place() yields x =
    // max(0, min(x, 519 + 1 - 520)) = 0, and y = 0 likewise.
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    m_window->setGeometry(PopoverPlacement::place(size, anchor, available));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void PopoverWindow::reactivate()
{
    if (!isShown())
        return;
    m_window->raise();
    m_window->activateWindow();
}

void PopoverWindow::hidePopover()
{
    // Covers events delivered inside hide(); later ones fail the visibility checks.
    m_hiding = true;
    m_window->hide();
    m_hiding = false;
}

} // namespace quorvel
