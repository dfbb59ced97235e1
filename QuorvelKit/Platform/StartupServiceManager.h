#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One service unit the system's service manager knows, with the state of its
// unit file ("enabled", "disabled", "static", "masked", ...).
struct SystemServiceFile {
    QString path;
    QString state;

    bool operator==(const SystemServiceFile&) const = default;
};

// The service managers the startup cleaner reads and switches: the system's
// (read only) and the user's own. Every call has a deadline and blocks the
// calling thread: call it off the main thread.
class StartupServiceManager {
public:
    virtual ~StartupServiceManager() = default;

    // The system's service units with their file states; absent when the
    // manager does not answer.
    virtual std::optional<QList<SystemServiceFile>> systemServiceFiles() = 0;

    // The user's manager, for one unit file of the user's own (its name,
    // "sync.service"). Each answers whether the manager accepted the request.
    virtual bool enableUserUnit(const QString& unitName) = 0;
    virtual bool disableUserUnit(const QString& unitName) = 0;
    virtual bool startUserUnit(const QString& unitName) = 0;
    virtual bool stopUserUnit(const QString& unitName) = 0;
    // Has the user's manager read its unit files again (after one changed).
    virtual bool reloadUserUnits() = 0;
};

} // namespace quorvel
