#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// Identity facts of a USB-attached phone or tablet that travel with its battery reading.
struct BridgedDeviceDetails {
    std::optional<QString> serial;
    std::optional<QString> modelNumber;
    std::optional<QString> region;

    bool operator==(const BridgedDeviceDetails&) const = default;
};

} // namespace quorvel
