#pragma once

#include "QuorvelKit/Platform/ThermalZoneSource.h"

#include <QElapsedTimer>
#include <QMutex>

namespace quorvel {

// The thermal zones of /sys/class/thermal below a root folder. The zone list
// and trip points, which the kernel fixes when a zone is registered, are kept
// for a minute; only the temperatures are read on every call.
class SysfsThermalZones final : public ThermalZoneSource {
public:
    explicit SysfsThermalZones(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    QList<ThermalZone> zones() override;

    // How long the zone list and trip points are kept before being read again.
    static constexpr qint64 zoneRescanMs = 60'000;

private:
    QString m_root;
    QMutex m_lock;
    QElapsedTimer m_scanned;
    QList<std::pair<QString, ThermalZone>> m_zones; // folder, zone without temperature
};

} // namespace quorvel
