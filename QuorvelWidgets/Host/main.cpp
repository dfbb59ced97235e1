// Entry point of the widget program: everything starts in its composition root.
#include "QuorvelWidgets/Host/HostAssembly.h"

int main(int argc, char* argv[])
{
    return quorvel::HostAssembly::runProgram(argc, argv);
}
