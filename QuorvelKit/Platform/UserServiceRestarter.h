#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The user's own service manager, for a background program it runs as a
// service (a file-sync client): which service runs a process, and restarting
// that service. Every call has a deadline.
class UserServiceRestarter {
public:
    virtual ~UserServiceRestarter() = default;

    // The user service ("syncthing.service") whose processes include `pid`;
    // absent when the process runs in none (started by hand, or by another
    // user) or the manager does not answer.
    virtual std::optional<QString> serviceOf(qint32 pid) = 0;
    // Stops and starts the service again; whether the manager took the job.
    virtual bool restart(const QString& service) = 0;
};

} // namespace quorvel
