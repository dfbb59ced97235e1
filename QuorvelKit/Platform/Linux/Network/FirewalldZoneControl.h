#pragma once

#include "QuorvelKit/Platform/FirewallControl.h"

#include <QDBusConnection>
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
        std::optional<QVariant> value;
        QString failure;
    };

    Reply call(const QString& service, const QString& path, const QString& interface, const QString& method,
               const QVariantList& arguments, const QDeadlineTimer& deadline, bool interactive = false);
    Reply property(const QString& service, const QString& path, const QString& interface, const QString& name,
                   const QDeadlineTimer& deadline);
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
