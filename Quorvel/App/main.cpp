// Entry point of the application: picks the window system, makes sure the
// display answers, makes the application object and hands everything else to
// its assembly.
#include "Quorvel/App/ActionCommandLine.h"
#include "Quorvel/App/AppAssembly.h"
#include "Quorvel/App/QtPlatformChoice.h"
#include "Quorvel/App/SingleInstanceGuard.h"
#include "QuorvelKit/Foundation/HomeFolder.h"
#include "QuorvelKit/Foundation/OpenFileLimit.h"
#include "QuorvelKit/Platform/Linux/WindowSystemProbe.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"
#include "QuorvelWidgets/Views/WheelFocusGuard.h"

#include <QApplication>

#include <cstdio>

namespace {

// How long the X server has to answer before the program gives up on it.
constexpr int displayAnswerDeadlineMs = 10000;

} // namespace

int main(int argc, char* argv[])
{
    // `--action NAME` answers and ends; it needs no tray and no running copy.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const quorvel::ActionCommandLine::Parsed parsed = quorvel::ActionCommandLine::parse(arguments);
    if (const auto* invalid = std::get_if<quorvel::ActionCommandLine::Invalid>(&parsed)) {
        std::fprintf(stderr, "quorvel: %s\n", invalid->message.toLocal8Bit().constData());
        return quorvel::ActionCommandLine::usageError;
    }
    // Every run, an action too, keeps settings below the home folder.
    if (const auto problem = quorvel::homeFolderProblem()) {
        std::fprintf(stderr, "quorvel: %s\n", problem->toLocal8Bit().constData());
        return 2;
    }
    if (const auto* command = std::get_if<quorvel::ActionCommandLine>(&parsed))
        return quorvel::AppAssembly::runAction(*command, argc, argv);

    const quorvel::QtPlatformChoice platform = quorvel::QtPlatformChoice::forThisSession();
    if (!platform.platformToSet.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platformToSet.toUtf8());

    if (!quorvel::ScreenDisplaySource::isDisplayAvailable()) {
        std::fprintf(stderr, "quorvel: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    // Qt ends the program with advice to reinstall it when none of the window
    // systems it tries answers; say what is wrong instead.
    if (const auto problem = quorvel::WindowSystemProbe::problemHere(displayAnswerDeadlineMs)) {
        std::fprintf(stderr,
                     "quorvel: cannot use the display: %s.\nStart it in a graphical session, or under a virtual "
                     "display with: xvfb-run -a %s\n",
                     problem->toLocal8Bit().constData(), argv[0]);
        return 2;
    }

    // Before the process sampler sizes its cache of open /proc files.
    quorvel::raiseOpenFileLimit();
    QApplication app(argc, argv);
    // In every screen that scrolls, the wheel scrolls the screen unless a
    // control was given the focus.
    const quorvel::WheelFocusGuard wheelGuard;
    try {
        quorvel::AppAssembly assembly(app);
        return assembly.run();
    } catch (const quorvel::InstanceError& error) {
        std::fprintf(stderr, "quorvel: %s\n", error.what());
        return 1;
    }
}
