/*
 * Translates a battery reading to and from the loosely typed dictionary it is stored as, and
 * decides whether two readings say the same thing. Decoding goes through small typed readers that
 * turn an unsuitable value into an absent one; only a bad product or date rejects the whole entry.
 * Both directions spell the keys out separately, so they must be changed together.
 */
#include "QuorvelKit/Foundation/BridgedBatteryReading.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/VariantNumbers.h"

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// Gates both number readers: a value of neither kind counts as absent before any conversion is
// tried.
bool bridgedReadingIsNumber(const QVariant& value)
{
    return variantHoldsInteger(value) || variantHoldsReal(value);
}

std::optional<double> bridgedReadingNumber(const QVariantMap& entry, const QString& key)
{
    const QVariant value = entry.value(key);
    if (!bridgedReadingIsNumber(value))
        return std::nullopt;
    const double number = value.toDouble();
    // NaN and infinity count as absent, so a non-finite "date" makes fromDictionary reject the
    // entry.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

// An integer, or a real that holds a whole number within int range (stores that
// carry every number as a real read back that way).
std::optional<int> bridgedReadingInteger(const QVariantMap& entry, const QString& key)
{
    const QVariant value = entry.value(key);
    if (!bridgedReadingIsNumber(value))
        return std::nullopt;
    if (variantHoldsReal(value)) {
        const double number = value.toDouble();
        // 87.0 passes and 87.5 does not. The range test must precede the cast, because converting
        // an out-of-range double to int is undefined behaviour.
        if (!std::isfinite(number) || std::trunc(number) != number
            || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    bool ok = false;
    // Read as 64 bits so that a value such as 3000000000 is seen to be too large and becomes
    // absent instead of being cut down to an int.
    const qlonglong integer = value.toLongLong(&ok);
    if (!ok || integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(integer);
}

std::optional<QString> bridgedReadingText(const QVariantMap& entry, const QString& key)
{
    const QVariant value = entry.value(key);
    // Tests the stored type itself, since toString() would also turn a number into text. A missing
    // key yields an invalid variant and fails here too.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

template <typename T>
void bridgedReadingPut(QVariantMap& entry, const QString& key, const std::optional<T>& value)
{
    // An absent value writes no key at all, which the readers above decode as absent again.
    if (value)
        entry.insert(key, QVariant::fromValue(*value));
}

} // namespace

std::optional<BridgedBatteryReading> BridgedBatteryReading::fromDictionary(const QVariantMap& entry)
{
    const auto product = bridgedReadingText(entry, QStringLiteral("product"));
    const auto date = bridgedReadingNumber(entry, QStringLiteral("date"));
    // The two mandatory fields are settled before anything else is decoded; past this point a bad
    // value costs only its own field.
    if (!product || product->isEmpty() || !date)
        return std::nullopt;

    BridgedBatteryReading reading;
    reading.fingerprint.productType = *product;
    reading.fingerprint.buildVersion = bridgedReadingText(entry, QStringLiteral("build"));
    reading.fingerprint.storageTierGB = bridgedReadingInteger(entry, QStringLiteral("storageGB"));
    reading.details.serial = bridgedReadingText(entry, QStringLiteral("serial"));
    reading.details.modelNumber = bridgedReadingText(entry, QStringLiteral("modelNumber"));
    reading.details.region = bridgedReadingText(entry, QStringLiteral("region"));
    reading.health = bridgedReadingNumber(entry, QStringLiteral("health"));
    reading.cycleCount = bridgedReadingInteger(entry, QStringLiteral("cycles"));
    reading.nominalCapacity = bridgedReadingInteger(entry, QStringLiteral("nominal"));
    reading.designCapacity = bridgedReadingInteger(entry, QStringLiteral("design"));
    reading.dateSeconds = *date;
    return reading;
}

QVariantMap BridgedBatteryReading::dictionaryRepresentation() const
{
    QVariantMap entry;
    // Written unconditionally, because fromDictionary refuses an entry that lacks either of these
    // two.
    entry.insert(QStringLiteral("product"), fingerprint.productType);
    entry.insert(QStringLiteral("date"), dateSeconds);
    bridgedReadingPut(entry, QStringLiteral("build"), fingerprint.buildVersion);
    bridgedReadingPut(entry, QStringLiteral("storageGB"), fingerprint.storageTierGB);
    bridgedReadingPut(entry, QStringLiteral("health"), health);
    bridgedReadingPut(entry, QStringLiteral("cycles"), cycleCount);
    bridgedReadingPut(entry, QStringLiteral("nominal"), nominalCapacity);
    bridgedReadingPut(entry, QStringLiteral("design"), designCapacity);
    bridgedReadingPut(entry, QStringLiteral("serial"), details.serial);
    bridgedReadingPut(entry, QStringLiteral("modelNumber"), details.modelNumber);
    bridgedReadingPut(entry, QStringLiteral("region"), details.region);
    return entry;
}

bool BridgedBatteryReading::isSameReading(const BridgedBatteryReading& other) const
{
    // Healths of 91.00 and 91.04 match, 91.0 and 91.1 do not. Two absent healths differ by 0 and
    // match, while an absent one is at least 1 away from any health of 0 or more. The tolerance
    // does not chain: 91.00 matches 91.04 and 91.04 matches 91.08, but the first and last differ.
    return fingerprint == other.fingerprint && details == other.details && cycleCount == other.cycleCount
        && nominalCapacity == other.nominalCapacity && designCapacity == other.designCapacity
        && std::abs(health.value_or(-1.0) - other.health.value_or(-1.0)) < 0.05;
}

} // namespace quorvel
