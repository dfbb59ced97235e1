#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// What identifies the battery of a phone or tablet across readings: its raw
// product type ("iPhone17,1"), system build and storage tier.
struct BatteryDeviceFingerprint {
    QString productType;
    std::optional<QString> buildVersion;
    std::optional<int> storageTierGB;

    bool operator==(const BatteryDeviceFingerprint&) const = default;

    // The storage size class of a total capacity in bytes: the first of 16, 32,
    // ... 4096 GB that holds it with 2 % to spare; none below 1 byte or beyond 4096 GB.
    static std::optional<int> storageTier(qint64 bytes)
    {
        if (bytes < 1)
            return std::nullopt;
        const double gigabytes = double(bytes) / 1'000'000'000.0;
        for (int tier : {16, 32, 64, 128, 256, 512, 1024, 2048, 4096}) {
            if (gigabytes <= tier * 1.02)
                return tier;
        }
        return std::nullopt;
    }
};

} // namespace quorvel
