#include "Quorvel/App/QtPlatformChoice.h"

namespace quorvel {

QtPlatformChoice QtPlatformChoice::forSession(const QString& chosenPlatform, const QString& sessionType,
                                              const QString& display)
{
    QtPlatformChoice choice;
    if (!chosenPlatform.isEmpty()) {
        // "xcb", "xcb:option=value" or a list tried in order ("xcb;wayland").
        const QString first = chosenPlatform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
        choice.usesX11 = first.trimmed() == QLatin1String("xcb") && !display.isEmpty();
        return choice;
    }
    if (display.isEmpty())
        return choice; // Wayland alone, or no display at all
    if (sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        choice.platformToSet = QStringLiteral("xcb");
    // Qt's own choice elsewhere is X11.
    choice.usesX11 = true;
    return choice;
}

QtPlatformChoice QtPlatformChoice::forThisSession()
{
    return forSession(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
                      qEnvironmentVariable("DISPLAY"));
}

} // namespace quorvel
