#include "Quorvel/Settings/PreferencesWindowController.h"

#include "Quorvel/Settings/PreferencesWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

PreferencesWindowController::PreferencesWindowController(PreferencesServices services,
                                                         std::function<void(PreferencesServices&)> completeServices,
                                                         std::function<void()> afterWindowGone, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_completeServices(std::move(completeServices))
    , m_afterWindowGone(std::move(afterWindowGone))
{
}

PreferencesWindowController::~PreferencesWindowController()
{
    delete m_window.data();
}

PreferencesWindow* PreferencesWindowController::window() const
{
    return m_window.data();
}

void PreferencesWindowController::requireEverySection()
{
    // Filled in once: a window made again after a close takes the same engines.
    if (m_completeServices)
        m_completeServices(m_services);
    m_completeServices = {};
    m_services.requireEverySection();
}

void PreferencesWindowController::show()
{
    qCDebug(lcSettings) << (m_window ? "settings window raised" : "settings window made");
    if (!m_window) {
        requireEverySection();
        m_window = new PreferencesWindow(m_services);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->installEventFilter(this);
        // Once the window and all its children are gone.
        connect(m_window, &QObject::destroyed, this, [this] {
            if (m_afterWindowGone)
                QTimer::singleShot(0, this, m_afterWindowGone);
        });
        if (m_leftWith) {
            m_window->selectTab(m_leftWith->tab);
            if (!m_leftWith->search.isEmpty())
                m_window->setSearchText(m_leftWith->search);
            m_window->move(m_leftWith->position);
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred on the screen the first time; where the user leaves it after that.
            QRect frame(QPoint(), m_window->size());
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
        }
    }
    m_window->show();
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}

bool PreferencesWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: events reach here while the window is being destroyed too.
    if (event->type() == QEvent::Close && watched == m_window)
        m_leftWith = LeftWith{m_window->selectedTab(), m_window->searchText(), m_window->pos()};
    return QObject::eventFilter(watched, event);
}

} // namespace quorvel
