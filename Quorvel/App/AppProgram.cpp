// The program as its command line starts it: the steps before the
// application's composition root takes over.
#include "Quorvel/App/ActionCommandLine.h"
#include "Quorvel/App/AppAssembly.h"
#include "Quorvel/App/QtPlatformChoice.h"
#include "Quorvel/App/QuorvelVersion.h"
#include "Quorvel/App/SingleInstanceGuard.h"
#include "QuorvelKit/Foundation/HomeFolder.h"
#include "QuorvelKit/Foundation/OpenFileLimit.h"
#include "QuorvelKit/Platform/Linux/X11/WindowSystemProbe.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"
#include "QuorvelWidgets/Views/WheelFocusGuard.h"

#include <QApplication>

#include <cstdio>

#include <malloc.h>

namespace quorvel {
namespace {

// How long the X server has to answer before the program gives up on it.
constexpr int displayAnswerDeadlineMs = 10000;

// The tray keeps some twenty threads, nearly all of them queues that wait;
// the C library would give each thread that allocates an arena of its own,
// each keeping pages of its own resident. One arena serves them all: the
// library hands the free top of only that one back (malloc_trim), so what a
// recording's encoder and pictures took returns to the system once they go.
constexpr int mallocArenas = 1;

} // namespace

int AppAssembly::runProgram(int& argc, char** argv)
{
    // Before any thread starts (the display's probe below runs on one): a
    // thread that allocated before would keep an arena of its own.
    mallopt(M_ARENA_MAX, mallocArenas);
    // `--action NAME` answers and ends; it needs no tray and no running copy.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ActionCommandLine::Parsed parsed = ActionCommandLine::parse(arguments);
    // Help and the version print at once: no home folder, display or running
    // copy is needed or touched.
    if (std::holds_alternative<ActionCommandLine::Help>(parsed)) {
        std::fputs(ActionCommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (std::holds_alternative<ActionCommandLine::Version>(parsed)) {
        std::printf("quorvel %s\n", QUORVEL_VERSION);
        return 0;
    }
    if (const auto* invalid = std::get_if<ActionCommandLine::Invalid>(&parsed)) {
        std::fprintf(stderr, "quorvel: %s\n", invalid->message.toLocal8Bit().constData());
        if (invalid->showUsage)
            std::fputs(ActionCommandLine::usage().toLocal8Bit().constData(), stderr);
        return ActionCommandLine::usageError;
    }
    // Every run, an action too, keeps settings below the home folder.
    if (const auto problem = homeFolderProblem()) {
        std::fprintf(stderr, "quorvel: %s\n", problem->toLocal8Bit().constData());
        return 2;
    }
    if (const auto* command = std::get_if<ActionCommandLine>(&parsed))
        return runAction(*command, argc, argv);
    if (std::holds_alternative<ActionCommandLine::ShowPairingCode>(parsed))
        return showPairingCode(argc, argv);
    if (const auto* join = std::get_if<ActionCommandLine::JoinAccount>(&parsed))
        return joinAccount(join->code, join->fromStandardInput, argc, argv);

    const QtPlatformChoice platform = QtPlatformChoice::forThisSession();
    if (!platform.platformToSet.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platformToSet.toUtf8());

    if (!ScreenDisplaySource::isDisplayAvailable()) {
        std::fprintf(stderr, "quorvel: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    // Qt ends the program with advice to reinstall it when none of the window
    // systems it tries answers; say what is wrong instead.
    if (const auto problem = WindowSystemProbe::problemHere(displayAnswerDeadlineMs)) {
        std::fprintf(stderr,
                     "quorvel: cannot use the display: %s.\nStart it in a graphical session, or under a virtual "
                     "display with: xvfb-run -a %s\n",
                     problem->toLocal8Bit().constData(), argv[0]);
        return 2;
    }

    // Before the process sampler sizes its cache of open /proc files.
    raiseOpenFileLimit();
    QApplication app(argc, argv);
    // In every screen that scrolls, the wheel scrolls the screen unless a
    // control was given the focus.
    const WheelFocusGuard wheelGuard;
    try {
        AppAssembly assembly(app);
        return assembly.run();
    } catch (const RuntimeFolderError& error) {
        // Like the other reasons this computer gives for not starting.
        std::fprintf(stderr, "quorvel: %s\n", error.what());
        return 2;
    } catch (const InstanceError& error) {
        std::fprintf(stderr, "quorvel: %s\n", error.what());
        return 1;
    }
}

} // namespace quorvel
