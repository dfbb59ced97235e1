/*
 * Combines the desktop's stated preference and the application palette into one scheme. Source
 * signals and palette events all end in refresh(), where a preference wins over the palette; the
 * inherited setter drops repeats, so extra calls signal nothing.
 */
#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QEvent>
#include <QGuiApplication>

namespace quorvel {

DesktopColorScheme::DesktopColorScheme(std::unique_ptr<ColorSchemePreferenceSource> desktop, QObject* parent)
    : ColorSchemeSource(colorSchemeFromPalette(QGuiApplication::palette()), parent), m_desktop(desktop.release())
{
    // A child, so it follows this object to another thread and goes with it.
    m_desktop->setParent(this);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    connect(m_desktop, &ColorSchemePreferenceSource::changed, this, &DesktopColorScheme::refresh);
    connect(m_desktop, &ColorSchemePreferenceSource::firstReadFinished, this, [this] {
        // Refreshes first, so listeners to firstReadFinished() find the scheme already settled.
        refresh();
        emit firstReadFinished();
    });
    refresh();
}

DesktopColorScheme::~DesktopColorScheme() = default;

DesktopColorScheme& DesktopColorScheme::shared()
{
    return SharedInstance<DesktopColorScheme>::get("DesktopColorScheme::shared()");
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees events for other objects too, hence the test of
    // `watched`.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        refresh();
    return ColorSchemeSource::eventFilter(watched, event);
}

void DesktopColorScheme::refresh()
{
    const auto preference = m_desktop->preference();
    // No preference falls back to the palette; a preference other than dark gives light.
    if (!preference)
        setColorScheme(colorSchemeFromPalette(QGuiApplication::palette()));
    else
        setColorScheme(*preference == ColorSchemePreference::dark ? ColorScheme::dark : ColorScheme::light);
}

} // namespace quorvel
