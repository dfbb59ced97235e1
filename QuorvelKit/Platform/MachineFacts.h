#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The fixed facts of this machine as the system reports them. Each is absent
// when it cannot be read.
struct MachineFacts {
    // The model identifier: the firmware's product name as written, else the
    // board's own name on machines without firmware tables.
    std::optional<QString> modelIdentifier;
    // The firmware's maker, product name and product version, without the
    // placeholder texts vendors leave in fields they did not fill in.
    std::optional<QString> vendor;
    std::optional<QString> productName;
    std::optional<QString> productVersion;
    // The product serial; usually readable only with privileges.
    std::optional<QString> serial;
    std::optional<QString> processorBrand;
    std::optional<int> physicalCores;
    std::optional<int> logicalCores;
    std::optional<quint64> memoryBytes;
    std::optional<Date> bootTime;
    // The kernel release as the kernel names it ("6.8.0-45-generic").
    std::optional<QString> kernelRelease;

    bool operator==(const MachineFacts&) const = default;
};

} // namespace quorvel
