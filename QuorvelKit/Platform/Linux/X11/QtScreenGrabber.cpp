/*
 * Takes a still of the primary screen through Qt and returns either the picture or a message
 * saying why there is none.
 */
#include "QuorvelKit/Platform/Linux/X11/QtScreenGrabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace quorvel {

ScreenGrab QtScreenGrabber::grabMainScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {{}, QStringLiteral("Screen preview needs an X11 session on this computer.")};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {{}, QStringLiteral("This computer has no screen to capture.")};
    // Window id 0 stands for the whole screen rather than one window.
    const QImage image = screen->grabWindow(0).toImage();
    if (image.isNull())
        return {{}, QStringLiteral("Could not capture the screen of this computer.")};
    return {image, {}};
}

} // namespace quorvel
