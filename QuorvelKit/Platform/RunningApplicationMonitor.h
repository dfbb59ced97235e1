#pragma once

#include "QuorvelKit/Platform/RunningApplication.h"

#include <QList>
#include <QObject>

namespace quorvel {

// The user's running applications, kept up to date, with a signal for each
// one that starts or ends. Main thread.
class RunningApplicationMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // As last seen, in the desktop's order.
    virtual QList<RunningApplication> runningApplications() const = 0;

signals:
    void applicationLaunched(const quorvel::RunningApplication& application);
    void applicationTerminated(const quorvel::RunningApplication& application);
};

} // namespace quorvel
