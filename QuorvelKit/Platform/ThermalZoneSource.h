#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A temperature at which the system acts on a thermal zone.
struct ThermalTrip {
    QString type; // "critical", "hot", "passive", "active"
    qint64 milliCelsius = 0;

    bool operator==(const ThermalTrip&) const = default;
};

// One thermal zone: its temperature (absent when unread) and its trip points.
struct ThermalZone {
    QString type;
    std::optional<qint64> milliCelsius;
    QList<ThermalTrip> trips;

    bool operator==(const ThermalZone&) const = default;
};

// Reads the machine's thermal zones. Called from the telemetry executor.
class ThermalZoneSource {
public:
    virtual ~ThermalZoneSource() = default;
    // Every zone; the temperature is read only for zones with trip points, the
    // others having nothing to compare it with.
    virtual QList<ThermalZone> zones() = 0;
};

} // namespace quorvel
