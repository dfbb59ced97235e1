/*
 * Lists the thermal zones with their trip points and current temperatures. A call rebuilds the
 * kept list when it is missing or too old, then copies it and fills in fresh temperatures, all
 * under one lock so that no caller sees a half-built list.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QMutexLocker>

namespace quorvel {

QList<ThermalZone> SysfsThermalZones::zones()
{
    QMutexLocker lock(&m_lock);
    if (!m_scanned.isValid() || m_scanned.elapsed() >= zoneRescanMs) {
        m_zones.clear();
        const QString folder = kernelfs::path(m_root, QStringLiteral("/sys/class/thermal"));
        for (const QString& name : kernelfs::entries(folder)) {
            if (!name.startsWith(QLatin1String("thermal_zone")))
                continue;
            const QString dir = folder + QLatin1Char('/') + name;
            ThermalZone zone;
            zone.type = kernelfs::readText(dir + QStringLiteral("/type")).value_or(QString());
            // Trip points are numbered from 0, and the first missing type ends the list; an
            // unreadable temperature only skips that one point.
            for (int i = 0;; ++i) {
                const auto type = kernelfs::readText(dir + QStringLiteral("/trip_point_%1_type").arg(i));
                if (!type)
                    break;
                if (const auto temp = kernelfs::readInt64(dir + QStringLiteral("/trip_point_%1_temp").arg(i)))
                    zone.trips.append({*type, *temp});
            }
            m_zones.append({dir, zone});
        }
        m_scanned.start();
    }
    QList<ThermalZone> out;
    for (const auto& [dir, cached] : m_zones) {
        // The temperature goes into a copy, and only for zones that have trip points.
        ThermalZone zone = cached;
        if (!zone.trips.isEmpty())
            zone.milliCelsius = kernelfs::readInt64(dir + QStringLiteral("/temp"));
        out.append(std::move(zone));
    }
    return out;
}

} // namespace quorvel
