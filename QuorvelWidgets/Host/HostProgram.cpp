// The widget program as its command line starts it: the steps before its
// composition root takes over.
#include "QuorvelWidgets/Host/HostAssembly.h"
#include "QuorvelWidgets/Host/HostCommandLine.h"
#include "QuorvelWidgets/Host/HostVersion.h"
#include "QuorvelKit/Foundation/HomeFolder.h"
#include "QuorvelKit/Foundation/OpenFileLimit.h"
#include "QuorvelKit/Platform/Linux/X11/WindowSystemProbe.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>

#include <cstdio>

namespace quorvel {
namespace {

// How long the X server has to answer before the program gives up on it.
constexpr int displayAnswerDeadlineMs = 10000;

} // namespace

int HostAssembly::runProgram(int& argc, char** argv)
{
    // Help and the version print at once: no home folder or display is
    // needed. A command line the program does not know starts nothing.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const HostCommandLine::Parsed parsed = HostCommandLine::parse(arguments);
    if (std::holds_alternative<HostCommandLine::Help>(parsed)) {
        std::fputs(HostCommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (std::holds_alternative<HostCommandLine::Version>(parsed)) {
        std::printf("quorvel-widgets %s\n", QUORVEL_WIDGETS_VERSION);
        return 0;
    }
    if (const auto* invalid = std::get_if<HostCommandLine::Invalid>(&parsed)) {
        std::fprintf(stderr, "quorvel-widgets: %s\n%s", invalid->message.toLocal8Bit().constData(),
                     HostCommandLine::usage().toLocal8Bit().constData());
        return HostCommandLine::usageError;
    }
    // The widgets' placements and the shared settings live below the home folder.
    if (const auto problem = homeFolderProblem()) {
        std::fprintf(stderr, "quorvel-widgets: %s\n", problem->toLocal8Bit().constData());
        return 2;
    }
    // Widgets are kept on the desktop through X11: on a Wayland session with
    // XWayland the program runs there. A platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!ScreenDisplaySource::isDisplayAvailable()) {
        std::fprintf(stderr, "quorvel-widgets: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    // Qt ends the program with advice to reinstall it when none of the window
    // systems it tries answers; say what is wrong instead.
    if (const auto problem = WindowSystemProbe::problemHere(displayAnswerDeadlineMs)) {
        std::fprintf(stderr,
                     "quorvel-widgets: cannot use the display: %s.\nStart it in a graphical session, or under a "
                     "virtual display with: xvfb-run -a %s\n",
                     problem->toLocal8Bit().constData(), argv[0]);
        return 2;
    }
    // Before the process sampler sizes its cache of open /proc files.
    raiseOpenFileLimit();
    QApplication app(argc, argv);
    HostAssembly assembly(app);
    return assembly.run();
}

} // namespace quorvel
