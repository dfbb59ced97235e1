#pragma once

#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QString>

#include <optional>

namespace quorvel {

// Who this computer is, worked out once at start-up by the program's assembly
// and handed to every store, controller and engine that records it: the
// persistent device identifier, the name the desktop shows, the model (for
// display and as the firmware names it, which stored rows are matched by),
// the serial number when the firmware lets us read it, and the system version.
struct ThisMachine {
    QString id;          // upper-case UUID kept in the shared settings
    QString displayName; // hostnamed's pretty name, else the host name; may be empty
    QString model;       // the marketing name, for display
    QString modelIdentifier; // the firmware's product name ("Unknown" when unreadable)
    std::optional<QString> serial;
    QString osVersion;

    bool operator==(const ThisMachine&) const = default;

    static ThisMachine of(QString id, QString displayName, const SystemInfo& info)
    {
        return ThisMachine{std::move(id), std::move(displayName), info.model, info.rawModel, info.hardwareSerial,
                           info.osVersion};
    }
};

// The name records and notices use for this computer: the name it goes by,
// else a plain "This computer" when the system reports none.
inline QString computerNameOrDefault(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("This computer") : name;
}

} // namespace quorvel
