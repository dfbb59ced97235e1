/*
 * Rates the zones read from the source against their own trip points and keeps the worst rating. A
 * zone without a temperature is passed over, and with nothing to rate the result stays nominal.
 * Because that default looks like a real rating, reportedState() and read() also ask
 * judgesState(), on the same list of zones, so both answers describe one reading.
 */
#include "QuorvelKit/Telemetry/ThermalProvider.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr qint64 criticalMarginMilli = 5'000;
constexpr qint64 fairBelowPassiveMilli = 10'000;
constexpr qint64 fairBelowCriticalMilli = 20'000;

// Trips at zero or below are ignored, since nearly any reading would exceed them. Passive trips of
// 0, 95'000 and 85'000 give 85'000; a zone without a positive trip of this type gives none.
std::optional<qint64> lowestTrip(const ThermalZone& zone, const char* type)
{
    std::optional<qint64> lowest;
    for (const auto& trip : zone.trips)
        if (trip.type == QLatin1String(type) && trip.milliCelsius > 0)
            lowest = qMin(lowest.value_or(trip.milliCelsius), trip.milliCelsius);
    return lowest;
}

} // namespace

ThermalProvider::ThermalProvider(std::shared_ptr<ThermalZoneSource> source,
                                 std::shared_ptr<ProcessorTemperatureSource> processor)
    : m_source(std::move(source)), m_processor(std::move(processor))
{
}

ThermalState ThermalProvider::stateFor(const QList<ThermalZone>& zones)
{
    ThermalState worst = ThermalState::nominal;
    const auto raise = [&worst](ThermalState s) {
        if (caseIndex(s) > caseIndex(worst))
            worst = s;
    };
    for (const ThermalZone& zone : zones) {
        if (!zone.milliCelsius)
            continue;
        const qint64 t = *zone.milliCelsius;
        const auto critical = lowestTrip(zone, "critical");
        const auto hot = lowestTrip(zone, "hot");
        const auto passive = lowestTrip(zone, "passive");
        // Tested from hottest to coolest, so the first match is the zone's worst state. With
        // passive at 85'000 and critical at 100'000, a reading of 95'000 is critical, 85'000 is
        // serious, 75'000 is fair and 74'999 changes nothing.
        if ((hot && t >= *hot) || (critical && t >= *critical - criticalMarginMilli))
            raise(ThermalState::critical);
        else if (passive && t >= *passive)
            raise(ThermalState::serious);
        else if ((passive && t >= *passive - fairBelowPassiveMilli) || (critical && t >= *critical - fairBelowCriticalMilli))
            raise(ThermalState::fair);
    }
    return worst;
}

bool ThermalProvider::judgesState(const QList<ThermalZone>& zones)
{
    return std::any_of(zones.cbegin(), zones.cend(), [](const ThermalZone& zone) {
        return zone.milliCelsius && std::any_of(zone.trips.cbegin(), zone.trips.cend(),
                                                [](const ThermalTrip& trip) { return trip.milliCelsius > 0; });
    });
}

ThermalState ThermalProvider::currentState() const
{
    return stateFor(m_source->zones());
}

std::optional<ThermalState> ThermalProvider::reportedState() const
{
    const QList<ThermalZone> zones = m_source->zones();
    if (!judgesState(zones))
        return std::nullopt;
    return stateFor(zones);
}

ThermalSample ThermalProvider::read(std::optional<double> batteryTemperature, double, double) const
{
    const QList<ThermalZone> zones = m_source->zones();
    ThermalSample sample;
    sample.batteryTemperature = batteryTemperature;
    sample.thermalState = stateFor(zones);
    sample.isStateReported = judgesState(zones);
    // Filled in for display only: the state above is already settled from the zones.
    if (m_processor)
        sample.cpuTemperature = m_processor->processorCelsius();
    return sample;
}

} // namespace quorvel
