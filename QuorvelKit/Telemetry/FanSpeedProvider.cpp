/*
 * Turns the readings of a fan source into a numbered fan sample; read passes each reading straight
 * to sampleOf and keeps nothing between calls.
 */
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

namespace quorvel {

FanSpeedProvider& FanSpeedProvider::shared()
{
    return SharedInstance<FanSpeedProvider>::get("FanSpeedProvider::shared()");
}

FanSpeedProvider::FanSpeedProvider(std::shared_ptr<FanSource> source) : m_source(std::move(source))
{
}

FanSample FanSpeedProvider::sampleOf(const FanReadings& readings)
{
    FanSample sample;
    sample.isFanless = readings.isFanless();
    // Ids follow list position, so a fan keeps its id only while the source lists the same fans in
    // the same order.
    qint64 id = 0;
    for (const FanReading& fan : readings.fans)
        sample.fans.append(FanInfo{++id, fan.name, fan.currentRPM, fan.minRPM.value_or(0), fan.maxRPM.value_or(0),
                                   fan.targetRPM});
    return sample;
}

FanSample FanSpeedProvider::read()
{
    // Without a source nothing is known about fans: none listed, none denied.
    return m_source ? sampleOf(m_source->read()) : FanSample{{}, false};
}

} // namespace quorvel
