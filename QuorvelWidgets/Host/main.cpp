// Entry point of the widget program: makes the application object and hands
// everything else to its assembly.
#include "QuorvelWidgets/Host/HostAssembly.h"
#include "QuorvelKit/Foundation/OpenFileLimit.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Widgets are kept on the desktop through X11: on a Wayland session with
    // XWayland the program runs there. A platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!quorvel::ScreenDisplaySource::isDisplayAvailable()) {
        std::fprintf(stderr, "quorvel-widgets: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    // Before the process sampler sizes its cache of open /proc files.
    quorvel::raiseOpenFileLimit();
    QApplication app(argc, argv);
    quorvel::HostAssembly assembly(app);
    return assembly.run();
}
