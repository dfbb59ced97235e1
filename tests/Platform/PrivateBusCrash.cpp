// Starts a private bus, says its daemon's process number and its folder, and
// crashes.
#include "tests/support/PrivateBus.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    quorvel::test::PrivateBus bus;
    if (bus.address().isEmpty())
        return 2;
    std::printf("%lld\n%s\n", static_cast<long long>(bus.daemonProcessId()),
                QFile::encodeName(QFileInfo(bus.serviceFolder()).path()).constData());
    std::fflush(stdout);
    std::abort();
}
