#pragma once

#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QString>

namespace quorvel {

class MainDisplaySource;

// The fixed facts of this machine, gathered once per process on first use:
//
//   osVersion       the kernel release as major.minor.patch ("6.8.12")
//   rawModel        the model identifier (SysctlReader "hw.model": DMI product name);
//                   the token "Unknown" when it cannot be read (screens localize it)
//   model           the marketing name the model table knows for the identifier,
//                   else the vendor's name from DMI ("LENOVO ThinkPad X1 Carbon Gen 9"),
//                   else the identifier itself
//   displayDiagonalInches  the main display's diagonal (DisplayInfoProvider)
//   cpuBrand, physicalCores, logicalCores, physicalMemory, bootTime  from SysctlReader
//   hardwareSerial  DMI product serial, readable only with privileges: usually absent
//
// Install the main display source before the first read, or the diagonal is
// known only for models in the model table.
class SystemInfoProvider {
public:
    SystemInfoProvider() = delete;

    static SystemInfo current();

    // One gathering below `root` with the given display source (may be null).
    static SystemInfo gather(const QString& root, MainDisplaySource* display, bool onMainThread);

    static QString osVersion(const QString& root);
    // The display name of a model identifier on a machine (see above).
    static QString modelName(const QString& rawModel, const QString& root);
    // The token stored when the model identifier cannot be read.
    static constexpr const char* unknownModel = "Unknown";
};

} // namespace quorvel
