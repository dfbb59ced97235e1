// Entry point of the application: everything, from the command line's
// actions to the tray, starts in its composition root.
#include "Quorvel/App/AppAssembly.h"

#include <csignal>

int main(int argc, char* argv[])
{
    // A copy started by a language relaunch keeps the output of the copy
    // before it, which may be a pipe nobody reads once that copy is gone: a
    // log line written there must fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    return quorvel::AppAssembly::runProgram(argc, argv);
}
