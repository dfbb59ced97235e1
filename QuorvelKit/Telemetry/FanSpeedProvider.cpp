#include "QuorvelKit/Telemetry/FanSpeedProvider.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

namespace quorvel {

FanSpeedProvider& FanSpeedProvider::shared()
{
    return SharedInstance<FanSpeedProvider>::get("FanSpeedProvider::shared()");
}

FanSpeedProvider::FanSpeedProvider(const QString& modelIdentifier)
    : m_isMacBookAir(modelIdentifier.contains(QLatin1String("MacBookAir")))
{
}

} // namespace quorvel
