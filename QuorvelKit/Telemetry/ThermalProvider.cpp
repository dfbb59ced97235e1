#include "QuorvelKit/Telemetry/ThermalProvider.h"

#include "QuorvelKit/Platform/Linux/KernelFiles.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

namespace quorvel {

namespace {

constexpr qint64 criticalMarginMilli = 5'000;
constexpr qint64 fairBelowPassiveMilli = 10'000;
constexpr qint64 fairBelowCriticalMilli = 20'000;

std::optional<qint64> lowestTrip(const ThermalProvider::Zone& zone, const char* type)
{
    std::optional<qint64> lowest;
    for (const auto& trip : zone.trips)
        if (trip.type == QLatin1String(type) && trip.milliCelsius > 0)
            lowest = qMin(lowest.value_or(trip.milliCelsius), trip.milliCelsius);
    return lowest;
}

} // namespace

// Zone folders and their trip points, which the kernel fixes when the zone is
// registered; only the temperatures are read on every pass.
struct ThermalProvider::Cache {
    QMutex lock;
    QElapsedTimer scanned;
    QList<std::pair<QString, Zone>> zones; // folder, zone without temperature
};

ThermalProvider::ThermalProvider(QString root) : m_root(std::move(root)), m_cache(std::make_shared<Cache>())
{
}

ThermalState ThermalProvider::stateFor(const QList<Zone>& zones)
{
    ThermalState worst = ThermalState::nominal;
    const auto raise = [&worst](ThermalState s) {
        if (caseIndex(s) > caseIndex(worst))
            worst = s;
    };
    for (const Zone& zone : zones) {
        if (!zone.milliCelsius)
            continue;
        const qint64 t = *zone.milliCelsius;
        const auto critical = lowestTrip(zone, "critical");
        const auto hot = lowestTrip(zone, "hot");
        const auto passive = lowestTrip(zone, "passive");
        if ((hot && t >= *hot) || (critical && t >= *critical - criticalMarginMilli))
            raise(ThermalState::critical);
        else if (passive && t >= *passive)
            raise(ThermalState::serious);
        else if ((passive && t >= *passive - fairBelowPassiveMilli) || (critical && t >= *critical - fairBelowCriticalMilli))
            raise(ThermalState::fair);
    }
    return worst;
}

QList<ThermalProvider::Zone> ThermalProvider::zones() const
{
    QMutexLocker lock(&m_cache->lock);
    if (!m_cache->scanned.isValid() || m_cache->scanned.elapsed() >= zoneRescanMs) {
        m_cache->zones.clear();
        const QString folder = kernelfs::path(m_root, QStringLiteral("/sys/class/thermal"));
        for (const QString& name : kernelfs::entries(folder)) {
            if (!name.startsWith(QLatin1String("thermal_zone")))
                continue;
            const QString dir = folder + QLatin1Char('/') + name;
            Zone zone;
            zone.type = kernelfs::readText(dir + QStringLiteral("/type")).value_or(QString());
            for (int i = 0;; ++i) {
                const auto type = kernelfs::readText(dir + QStringLiteral("/trip_point_%1_type").arg(i));
                if (!type)
                    break;
                if (const auto temp = kernelfs::readInt64(dir + QStringLiteral("/trip_point_%1_temp").arg(i)))
                    zone.trips.append({*type, *temp});
            }
            m_cache->zones.append({dir, zone});
        }
        m_cache->scanned.start();
    }
    QList<Zone> out;
    for (const auto& [dir, cached] : m_cache->zones) {
        Zone zone = cached;
        if (!zone.trips.isEmpty()) // a zone without trips cannot change the state
            zone.milliCelsius = kernelfs::readInt64(dir + QStringLiteral("/temp"));
        out.append(std::move(zone));
    }
    return out;
}

ThermalState ThermalProvider::currentState() const
{
    return stateFor(zones());
}

ThermalSample ThermalProvider::read(std::optional<double> batteryTemperature, double, double) const
{
    ThermalSample sample;
    sample.batteryTemperature = batteryTemperature;
    sample.thermalState = currentState();
    return sample;
}

} // namespace quorvel
