#pragma once

#include "QuorvelKit/Platform/FirewallControl.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QHash>
#include <QStringList>

#include <optional>

namespace quorvel {

// The stealth switch over firewalld: the interfaces of NetworkManager's
// primary connection go into the "drop" zone with firewalld's runtime
// changeZoneOfInterface (what NetworkManager itself calls when a connection
// names a zone), so nothing reaches the stored configuration and a restart of
// firewalld or of the machine undoes it. Each interface's zone is read before
// the change and put back on restore; a change counts only when firewalld
// reports the interface in the asked-for zone afterwards.
//
// Changes may ask the user to authenticate (polkit); a refusal is reported as
// "not authorized". One caller at a time (the shield's command queue).
class FirewalldZoneControl final : public FirewallControl {
public:
    static constexpr const char* stealthZone = "drop";

    explicit FirewalldZoneControl(const QDBusConnection& systemBus);

    FirewallChange engageStealth(std::chrono::milliseconds deadline) override;
    FirewallChange restore(std::chrono::milliseconds deadline) override;

private:
    struct Reply {
        std::optional<QString> value;
        QString failure;
    };

    // Waits for a zone answer; a failure is told in the user's words, else with
    // the service's own error.
    static Reply finish(QDBusPendingReply<QString> reply, const QString& service);
    // Interface names of the primary connection's devices, or why there are none.
    std::optional<QStringList> primaryInterfaces(const QDeadlineTimer& deadline, QString& failure);
    Reply zoneOf(const QString& interfaceName, const QDeadlineTimer& deadline);
    QString moveTo(const QString& zone, const QString& interfaceName, const QDeadlineTimer& deadline);

    QDBusConnection m_bus;
    // Interface -> the zone it had before engageStealth() moved it ("" when
    // it was in none and followed the default zone).
    QHash<QString, QString> m_savedZones;
};

} // namespace quorvel
