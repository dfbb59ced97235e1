#include "QuorvelKit/Foundation/TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

namespace {

int terminationSignalPipe[2] = {-1, -1};
// Who takes the signals now, on the application's thread; a handler whose
// owner is gone is not called.
QPointer<QObject> signalHandlerOwner;
std::function<void(int)> signalHandler;

extern "C" void writeTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Async-signal-safe: one non-blocking write; a full pipe means a quit is already pending.
    [[maybe_unused]] const ssize_t written = ::write(terminationSignalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void quitOnTerminationSignals(QCoreApplication& app)
{
    onTerminationSignals(app, app, [&app](int) { app.quit(); });
}

void onTerminationSignals(QCoreApplication& app, QObject& owner, std::function<void(int signalNumber)> handle)
{
    signalHandlerOwner = &owner;
    signalHandler = std::move(handle);
    if (terminationSignalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, terminationSignalPipe) != 0) {
        terminationSignalPipe[0] = terminationSignalPipe[1] = -1;
        return; // the default actions stay in place
    }

    auto* notifier = new QSocketNotifier(terminationSignalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        unsigned char drained[16];
        int last = 0;
        for (ssize_t n; (n = ::read(terminationSignalPipe[0], drained, sizeof drained)) > 0;)
            last = drained[n - 1];
        if (last != 0 && signalHandlerOwner && signalHandler)
            signalHandler(last);
    });

    struct sigaction action {};
    action.sa_handler = writeTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace quorvel
