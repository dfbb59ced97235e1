#include "Quorvel/Settings/PreferencesWindowController.h"

#include "Quorvel/Settings/PreferencesWindow.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

PreferencesWindowController::PreferencesWindowController(PreferencesServices services,
                                                         std::function<void(PreferencesServices&)> completeServices,
                                                         QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_completeServices(std::move(completeServices))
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
    if (m_completeServices)
        m_completeServices(m_services);
    m_services.requireEverySection();
}

void PreferencesWindowController::show()
{
    qCDebug(lcSettings) << (m_window ? "settings window raised" : "settings window made");
    if (!m_window) {
        requireEverySection();
        m_window = new PreferencesWindow(m_services);
        // Centred on the screen the first time; where the user leaves it after that.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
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

} // namespace quorvel
