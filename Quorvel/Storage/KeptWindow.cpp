/*
 * Keeps a tool's window alive between showings and swaps it when the interface language changes.
 * The controller calls its factory on the first show(), sets a language follower on the result,
 * and from then on presents that same window. A language change runs remake(), which builds a
 * second window, hands it the old one's geometry and drops the old one.
 */
#include "Quorvel/Storage/KeptWindow.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/WindowCanvas.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcStorageWindows, "quorvel.app.storage")

namespace quorvel {

KeptWindow::KeptWindow(const Look& look, QWidget* content, ColorSchemeSource* scheme)
    : QWidget(nullptr, Qt::Window), m_content(content)
{
    setObjectName(look.objectName);
    setWindowTitle(look.title);
    // Closing hides: the window and its view stay for the next show.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without this, closing the last visible window could end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(look.minimumSize);
    resize(look.size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* canvas = new WindowCanvas(content);
    if (scheme)
        layout->addWidget(new QuorvelThemedRoot(*scheme, canvas));
    else
        layout->addWidget(canvas);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

KeptWindow::~KeptWindow() = default;

void KeptWindow::present()
{
    // Centring happens once, so a window the user has moved stays put. A 600x400 window on a
    // 1920x1080 area at the origin goes to (959,539) - (299,199) = (660,340).
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    qCDebug(lcStorageWindows).noquote() << "storage window shown:" << objectName();
}

void KeptWindow::takePlaceOf(const KeptWindow& other)
{
    m_placed = true;
    resize(other.size());
    move(other.pos());
}

void KeptWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimized window is still open: only a real hide is said.
    if (!event->spontaneous())
        qCDebug(lcStorageWindows).noquote() << "storage window hidden:" << objectName();
}

KeptWindowController::~KeptWindowController()
{
    delete m_window;
}

void KeptWindowController::show()
{
    if (!m_window)
        make();
    m_window->present();
}

void KeptWindowController::make()
{
    m_window = m_make();
    new LanguageFollower(*m_window, [this] { remake(); });
    qCDebug(lcStorageWindows).noquote() << "storage window made:" << m_window->objectName();
}

void KeptWindowController::remake()
{
    // make() overwrites m_window, so the old pointer is saved first; otherwise the old window
    // could be neither copied from nor deleted.
    KeptWindow* old = m_window;
    make();
    m_window->takePlaceOf(*old);
    if (old->isVisible())
        m_window->show();
    old->hide();
    // Deleted later because this call comes from the follower set on the old window, which may
    // still be running.
    old->deleteLater();
    qCDebug(lcStorageWindows).noquote() << "storage window retranslated:" << m_window->objectName();
}

} // namespace quorvel
