#pragma once

#include <functional>

class QCoreApplication;
class QObject;

namespace quorvel {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so a
// session logout or a service manager's stop runs the same shutdown work (the
// last writes of the day's figures) as quitting from the menu. The handler only
// writes a byte to a pipe; the quit happens on the application's thread.
// Call once, right before the application enters its event loop.
void quitOnTerminationSignals(QCoreApplication& app);

// The same signals handed to `handle` on the application's thread, with the
// signal's number, instead of quitting, for as long as `owner` lives (a
// signal after that is taken and dropped). A later call takes over from an
// earlier one. Call before the event loop.
void onTerminationSignals(QCoreApplication& app, QObject& owner, std::function<void(int signalNumber)> handle);

} // namespace quorvel
