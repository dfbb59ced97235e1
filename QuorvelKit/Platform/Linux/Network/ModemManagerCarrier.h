#pragma once

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace quorvel {

// The mobile operator of a modem that ModemManager drives, read over its
// D-Bus interface on the system bus: the name of the network the modem is
// registered on (Modem3gpp.OperatorName), else the operator named by its SIM
// card (Sim.OperatorName). Names come back exactly as ModemManager gives
// them; an empty or blank one counts as none. Each read is bounded by `timeoutMs`
// per call, and answers absent when ModemManager does not run or knows no
// name. Blocks: call off the main thread.
class ModemManagerCarrier {
public:
    static constexpr const char* serviceName = "org.freedesktop.ModemManager1";
    static constexpr const char* rootPath = "/org/freedesktop/ModemManager1";
    static constexpr const char* modemPathPrefix = "/org/freedesktop/ModemManager1/Modem/";

    ModemManagerCarrier() = delete;

    // The operator of the modem at `modemPath` (a ModemManager object path,
    // as NetworkManager gives it for a modem device).
    static std::optional<QString> operatorName(const QDBusConnection& system, const QString& modemPath, int timeoutMs);
    // The operator of the first modem, in path order, that names one.
    static std::optional<QString> anyOperatorName(const QDBusConnection& system, int timeoutMs);
    // The objects ModemManager lists that are modems; absent when it does not answer.
    static std::optional<DBusManagedObjects> modems(const QDBusConnection& system, int timeoutMs);
    static bool isModemPath(const QString& path);
};

} // namespace quorvel
