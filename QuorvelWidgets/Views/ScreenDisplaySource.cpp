/*
 * Keeps a snapshot of the primary screen's facts, guarded by a mutex. Signals about the primary
 * screen, added screens, and changes of geometry or physical size all lead to update(), which
 * rebuilds the snapshot from scratch. mainScreen() only copies the stored value and does not query
 * the screens itself.
 */
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include "QuorvelKit/Platform/DisplayNaming.h"

#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>

namespace quorvel {

bool ScreenDisplaySource::isDisplayAvailable()
{
    // Looks only at the environment and needs no application object. A variable set to an empty
    // string also counts.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

ScreenDisplaySource::ScreenDisplaySource(QObject* parent) : QObject(parent)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a GUI application there are no screens to ask, so nothing is connected or gathered.
    if (!app)
        return;
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { update(); });
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        // Screens plugged in later need their own connections; the loop below covers only those
        // present now.
        connect(screen, &QScreen::geometryChanged, this, [this] { update(); });
        connect(screen, &QScreen::physicalSizeChanged, this, [this] { update(); });
        update();
    });
    for (QScreen* screen : QGuiApplication::screens()) {
        connect(screen, &QScreen::geometryChanged, this, [this] { update(); });
        connect(screen, &QScreen::physicalSizeChanged, this, [this] { update(); });
    }
    // Takes the first snapshot, since the signals report only later changes.
    update();
}

bool ScreenDisplaySource::isBuiltInConnector(const QString& connectorName)
{
    return DisplayNaming::isBuiltInConnector(connectorName);
}

std::optional<ScreenFacts> ScreenDisplaySource::factsOf(const QScreen* screen)
{
    if (!screen)
        return std::nullopt;
    ScreenFacts facts;
    // The name every other list gives this display too.
    QStringList connectors;
    for (const QScreen* other : QGuiApplication::screens())
        connectors.append(other->name());
    facts.name = DisplayNaming::name(screen->model(), screen->name(), connectors);
    facts.widthMillimetres = screen->physicalSize().width();
    facts.heightMillimetres = screen->physicalSize().height();
    const qreal ratio = screen->devicePixelRatio();
    // Qt's geometry is in device-independent pixels: a width of 1536 at a ratio of 1.25 is 1920
    // physical pixels. Rounding absorbs the error of fractional ratios.
    facts.pixelWidth = qRound(screen->geometry().width() * ratio);
    facts.pixelHeight = qRound(screen->geometry().height() * ratio);
    facts.isBuiltIn = isBuiltInConnector(screen->name());
    return facts;
}

std::optional<ScreenFacts> ScreenDisplaySource::mainScreen()
{
    QMutexLocker lock(&m_lock);
    return m_facts;
}

void ScreenDisplaySource::update()
{
    // Gathered before the lock is taken, so readers wait only for the assignment. With no primary
    // screen the result is empty and clears the earlier facts.
    const auto facts = factsOf(QGuiApplication::primaryScreen());
    QMutexLocker lock(&m_lock);
    m_facts = facts;
}

} // namespace quorvel
