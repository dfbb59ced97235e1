#pragma once

#include "QuorvelKit/Foundation/ThermalSample.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

// The system's thermal state, derived from the kernel's thermal zones: each
// zone's temperature against its trip points (where the kernel starts to
// throttle, and where it shuts the machine down). No processor or graphics
// temperature enters the sample; a machine without zones is "nominal".
class ThermalProvider {
public:
    struct Trip {
        QString type;           // "critical", "hot", "passive", "active"
        qint64 milliCelsius = 0;
    };
    struct Zone {
        QString type;
        std::optional<qint64> milliCelsius;
        QList<Trip> trips;
    };

    explicit ThermalProvider(QString root = QStringLiteral("/"));

    // The busy figures do not enter the sample.
    ThermalSample read(std::optional<double> batteryTemperature, double cpuBusy = 0.0, double gpuBusy = 0.0) const;
    ThermalState currentState() const;

    // The hottest state over all zones:
    //   critical  at or above a "hot" trip, or within 5 °C of the "critical" trip
    //   serious   at or above the "passive" trip (the kernel throttles)
    //   fair      within 10 °C of the passive trip, or within 20 °C of the critical one
    //   nominal   otherwise, and for zones without trip points
    static ThermalState stateFor(const QList<Zone>& zones);

    // How long the zone list and trip points are kept before being read again.
    static constexpr qint64 zoneRescanMs = 60'000;

private:
    struct Cache;

    QList<Zone> zones() const;

    QString m_root;
    std::shared_ptr<Cache> m_cache;
};

} // namespace quorvel
