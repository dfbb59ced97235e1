// Entry point of the widget program: makes sure the display answers, makes the
// application object and hands everything else to its assembly.
#include "QuorvelWidgets/Host/HostAssembly.h"
#include "QuorvelKit/Foundation/HomeFolder.h"
#include "QuorvelKit/Foundation/OpenFileLimit.h"
#include "QuorvelKit/Platform/Linux/WindowSystemProbe.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>

#include <cstdio>

namespace {

// How long the X server has to answer before the program gives up on it.
constexpr int displayAnswerDeadlineMs = 10000;

} // namespace

int main(int argc, char* argv[])
{
    // The widgets' placements and the shared settings live below the home folder.
    if (const auto problem = quorvel::homeFolderProblem()) {
        std::fprintf(stderr, "quorvel-widgets: %s\n", problem->toLocal8Bit().constData());
        return 2;
    }
    // Widgets are kept on the desktop through X11: on a Wayland session with
    // XWayland the program runs there. A platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!quorvel::ScreenDisplaySource::isDisplayAvailable()) {
        std::fprintf(stderr, "quorvel-widgets: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    // Qt ends the program with advice to reinstall it when none of the window
    // systems it tries answers; say what is wrong instead.
    if (const auto problem = quorvel::WindowSystemProbe::problemHere(displayAnswerDeadlineMs)) {
        std::fprintf(stderr,
                     "quorvel-widgets: cannot use the display: %s.\nStart it in a graphical session, or under a "
                     "virtual display with: xvfb-run -a %s\n",
                     problem->toLocal8Bit().constData(), argv[0]);
        return 2;
    }
    // Before the process sampler sizes its cache of open /proc files.
    quorvel::raiseOpenFileLimit();
    QApplication app(argc, argv);
    quorvel::HostAssembly assembly(app);
    return assembly.run();
}
