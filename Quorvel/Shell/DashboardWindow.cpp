/*
 * Hosts the given content in a top-level window and carries its frame over to the next run. The
 * first present() places the window and sets m_placed, and without that flag nothing is saved.
 * From then on, moves and resizes of the visible window restart m_saveFrame, whose timeout writes
 * the geometry, while closing writes it at once.
 */
#include "Quorvel/Shell/DashboardWindow.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvel {

DashboardWindow::DashboardWindow(Settings& settings, QWidget* content, QWidget* parent)
    : QWidget(parent, Qt::Window), m_settings(settings)
{
    setObjectName(QStringLiteral("QuorvelDashboardWindow"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setMinimumSize(minimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // Moves and resizes come in bursts: the frame is written once they settle.
    m_saveFrame.setSingleShot(true);
    m_saveFrame.setInterval(frameSaveDelayMs);
    connect(&m_saveFrame, &QTimer::timeout, this, &DashboardWindow::saveFrame);
}

DashboardWindow::~DashboardWindow() = default;

void DashboardWindow::present()
{
    // Only the first call places the window; later ones leave it where the user put it. With no
    // stored frame, or one that restoreGeometry() rejects, an available area of 1920 x 1040 at the
    // origin has its centre at (959, 519), which puts the top left corner at (640, 140).
    if (!m_placed) {
        m_placed = true;
        const std::optional<QByteArray> frame = m_settings.data(QLatin1String(frameKey));
        if (!frame || !restoreGeometry(*frame)) {
            resize(defaultSize);
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect centred(QPoint(0, 0), defaultSize);
                centred.moveCenter(screen->availableGeometry().center());
                move(centred.topLeft());
            }
        }
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

bool DashboardWindow::isOnScreen() const
{
    return isVisible() && !isMinimized();
}

void DashboardWindow::closeEvent(QCloseEvent* event)
{
    saveFrame();
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void DashboardWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        emit minimizedChanged(isMinimized());
}

void DashboardWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Starting a running timer begins its delay afresh, so a drag ends in one write.
    if (m_placed && isVisible())
        m_saveFrame.start();
}

void DashboardWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_placed && isVisible())
        m_saveFrame.start();
}

void DashboardWindow::saveFrame()
{
    // On closing, the timer may still be running; stopping it avoids a second write of the same
    // frame.
    m_saveFrame.stop();
    if (m_placed)
        m_settings.setValue(QLatin1String(frameKey), saveGeometry());
}

} // namespace quorvel
