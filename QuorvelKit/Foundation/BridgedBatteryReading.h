#pragma once

#include "QuorvelKit/Foundation/BatteryDeviceFingerprint.h"
#include "QuorvelKit/Foundation/BridgedDeviceDetails.h"

#include <QVariantMap>

#include <optional>

namespace quorvel {

// One battery reading taken from a USB-attached phone or tablet, in the form
// battery care keeps it in the shared key-value store: one dictionary entry per
// device under BatteryHealthPreference::bridgedReadingsKey.
struct BridgedBatteryReading {
    BatteryDeviceFingerprint fingerprint;
    BridgedDeviceDetails details;
    std::optional<double> health;        // percent
    std::optional<int> cycleCount;
    std::optional<int> nominalCapacity;  // mAh
    std::optional<int> designCapacity;   // mAh
    double dateSeconds = 0;              // seconds since 1 January 1970

    bool operator==(const BridgedBatteryReading&) const = default;

    // Decodes one stored entry. Requires "product" (non-empty text) and "date"
    // (a number); every optional key of the wrong kind counts as absent.
    static std::optional<BridgedBatteryReading> fromDictionary(const QVariantMap& entry);
    // "product" and "date" always, the other keys only when present.
    QVariantMap dictionaryRepresentation() const;

    // Same battery state, the date aside: every field equal (absent equals only
    // absent) and the healths within 0.05 of each other, an absent health counting as -1.
    bool isSameReading(const BridgedBatteryReading& other) const;
};

} // namespace quorvel
