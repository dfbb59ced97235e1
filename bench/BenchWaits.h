#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

// What the benchmarks that drive the real program share: waiting for a
// condition with a deadline, and the settings they read from the environment.

// Polls `done` every `stepMs` until it holds or `deadlineMs` has passed.
template <typename Condition>
bool waitFor(Condition done, int deadlineMs, int stepMs = 100)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(stepMs);
    }
    return true;
}

// A positive number of seconds from the environment variable `name`, else `fallback`.
inline int settingSeconds(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}
