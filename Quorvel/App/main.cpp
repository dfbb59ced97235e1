// Entry point of the application: everything, from the command line's
// actions to the tray, starts in its composition root.
#include "Quorvel/App/AppAssembly.h"

int main(int argc, char* argv[])
{
    return quorvel::AppAssembly::runProgram(argc, argv);
}
