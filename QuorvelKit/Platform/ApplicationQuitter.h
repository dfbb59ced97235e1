#pragma once

#include "QuorvelKit/Platform/RunningApplication.h"

namespace quorvel {

// Asks running applications to quit, or ends them. Calls block briefly (an X
// request, a signal): call them off the main thread.
class ApplicationQuitter {
public:
    virtual ~ApplicationQuitter() = default;

    // Asks the application to quit the way closing its windows would: its
    // windows are asked to close, and one without a window gets SIGTERM.
    // False when nothing could be asked (it had gone already).
    virtual bool requestQuit(const RunningApplication& application) = 0;
    // Ends the application and its helpers at once (SIGKILL). Only the
    // processes that were listed are signalled.
    virtual bool forceQuit(const RunningApplication& application) = 0;
};

} // namespace quorvel
