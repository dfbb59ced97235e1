/*
 * Stores machine facts gathered by the caller and derives the uptime from the boot time among
 * them.
 */
#include "QuorvelKit/Foundation/SystemInfo.h"

namespace quorvel {

// The rawModel fallback copies the member `model`, because `model_` has already been moved from.
// This relies on `model` being declared before rawModel, as members initialise in declaration
// order.
SystemInfo::SystemInfo(QString model_, std::optional<QString> rawModel_, std::optional<QString> cpuBrand_,
                       int physicalCores_, int logicalCores_, quint64 physicalMemory_, std::optional<Date> bootTime_,
                       QString osVersion_, std::optional<QString> hardwareSerial_,
                       std::optional<double> displayDiagonalInches_)
    : model(std::move(model_)),
      rawModel(rawModel_ ? std::move(*rawModel_) : model),
      cpuBrand(std::move(cpuBrand_)),
      physicalCores(physicalCores_),
      logicalCores(logicalCores_),
      physicalMemory(physicalMemory_),
      bootTime(bootTime_),
      osVersion(std::move(osVersion_)),
      hardwareSerial(std::move(hardwareSerial_)),
      displayDiagonalInches(displayDiagonalInches_)
{
}

std::optional<double> SystemInfo::uptime(Date now) const
{
    if (!bootTime)
        return std::nullopt;
    return now.secondsSince(*bootTime);
}

} // namespace quorvel
