#include "Quorvel/App/QtPlatformChoice.h"

namespace quorvel {

QtPlatformChoice QtPlatformChoice::forSession(const QString& chosenPlatform, const QString& sessionType,
                                              const QString& display)
{
    QtPlatformChoice choice;
    if (!chosenPlatform.isEmpty() || display.isEmpty())
        return choice; // the user's choice, or Wayland alone, or no display at all
    if (sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        choice.platformToSet = QStringLiteral("xcb");
    // Qt's own choice elsewhere is X11.
    return choice;
}

QtPlatformChoice QtPlatformChoice::forThisSession()
{
    return forSession(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
                      qEnvironmentVariable("DISPLAY"));
}

} // namespace quorvel
