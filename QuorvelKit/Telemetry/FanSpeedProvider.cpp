#include "QuorvelKit/Telemetry/FanSpeedProvider.h"

#include "QuorvelKit/Platform/Linux/SysctlReader.h"

namespace quorvel {

FanSpeedProvider& FanSpeedProvider::shared()
{
    static auto* instance = new FanSpeedProvider;
    return *instance;
}

FanSpeedProvider::FanSpeedProvider(const QString& root)
    : m_isMacBookAir(SysctlReader::string(QStringLiteral("hw.model"), root).value_or(QString()).contains(QLatin1String("MacBookAir")))
{
}

} // namespace quorvel
