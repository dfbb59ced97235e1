#pragma once

#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Platform/MachineFacts.h"

#include <QString>

#include <optional>

namespace quorvel {

class MainDisplaySource;

// The fixed facts of this machine, gathered once per process:
//
//   osVersion       the kernel release as major.minor.patch ("6.8.12")
//   rawModel        the model identifier; the token "Unknown" when it cannot
//                   be read (screens localize it)
//   model           the marketing name the model table knows for the identifier,
//                   else the vendor's name ("LENOVO ThinkPad X1 Carbon Gen 9"),
//                   else the identifier itself
//   displayDiagonalInches  the main display's diagonal (DisplayInfoProvider)
//   cpuBrand, physicalCores, logicalCores, physicalMemory, bootTime, hardwareSerial
//                   as the machine reports them (the serial is usually absent:
//                   it is readable only with privileges)
class SystemInfoProvider {
public:
    SystemInfoProvider() = delete;

    // The facts the program's assembly gathered (or has gathered on first use,
    // with its main display source); the program stops when there are none.
    static SystemInfo current();

    // The record of the given facts with the given display source (may be null).
    static SystemInfo gather(const MachineFacts& facts, MainDisplaySource* display, bool onMainThread);

    // "6.8.0-45-generic" gives 6.8.0, "6.1" gives 6.1.0; nothing readable gives 0.0.0.
    static QString osVersion(const std::optional<QString>& kernelRelease);
    // The display name of a model identifier on a machine with these facts (see above).
    static QString modelName(const QString& rawModel, const MachineFacts& facts);
    // The token stored when the model identifier cannot be read.
    static constexpr const char* unknownModel = "Unknown";
};

} // namespace quorvel
