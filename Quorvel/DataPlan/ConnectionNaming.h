#pragma once

#include "QuorvelKit/Telemetry/ActiveConnectionInfo.h"
#include "QuorvelKit/Telemetry/ActiveConnectionMedium.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

class DataPlanPreferencesStore;
class Settings;

// How the data-plan screens name the active connection and pick its symbol.
//
// A cellular connection is named "Cellular: " and a carrier: the one the user
// chose in the plan, else the last one detected ("lastDetectedCellularCarrier"
// in the settings, which resolvedConnectionName() keeps up to date from the
// operator the modem reports); without either it keeps the name it came with.
// Carrier names are outside text: stored and shown exactly as they came.
//
// Main thread only.
class ConnectionNaming {
public:
    static constexpr const char* lastDetectedCarrierKey = "lastDetectedCellularCarrier";
    static constexpr const char* cellularPrefix = "Cellular: ";
    static constexpr const char* cellularSymbol = "antenna.radiowaves.left.and.right";
    static constexpr const char* ethernetSymbol = "cable.connector";
    static constexpr const char* wifiSymbol = "wifi";

    // Both must outlive the naming.
    ConnectionNaming(const DataPlanPreferencesStore& store, Settings& settings);

    // "Wi-Fi", "Cellular", "Ethernet" or "Network".
    static QString connectionTypeLabel(ActiveConnectionMedium medium);
    // The name to show for a connection `name` of the type `connectionType`
    // (a label of connectionTypeLabel()). Writes nothing.
    QString connectionDisplayName(const QString& name, const QString& connectionType) const;
    // Remembers the operator of a cellular connection (its detail, unless
    // that is only "Cellular"), then names the connection.
    QString resolvedConnectionName(const ActiveConnectionInfo& connection);
    // The symbol for a name: the antenna when it holds "cellular" or a mobile
    // operator's name anywhere, the cable when it holds "ethernet", else Wi-Fi.
    static QString connectionIconName(const QString& name);
    // The lower-case operator keywords connectionIconName() looks for.
    static const QStringList& operatorKeywords();

    std::optional<QString> lastDetectedCarrier() const;

private:
    const DataPlanPreferencesStore& m_store;
    Settings& m_settings;
};

} // namespace quorvel
