#include "QuorvelKit/Telemetry/FanSpeedProvider.h"

#include "QuorvelKit/Platform/Linux/MachineFactsReader.h"

namespace quorvel {

FanSpeedProvider& FanSpeedProvider::shared()
{
    static auto* instance = new FanSpeedProvider(MachineFactsReader::modelIdentifier().value_or(QString()));
    return *instance;
}

FanSpeedProvider::FanSpeedProvider(const QString& modelIdentifier)
    : m_isMacBookAir(modelIdentifier.contains(QLatin1String("MacBookAir")))
{
}

} // namespace quorvel
