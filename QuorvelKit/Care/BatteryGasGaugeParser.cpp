/*
 * Turns a battery property dictionary into diagnostics, and builds such a dictionary from a
 * power-supply reading of this machine. The parser opens the nested battery and gauge dictionaries
 * once, then sends its capacity, cycle, percentage and sensor lookups through one key-by-key
 * search over the three levels. It next decides whether the full-charge figure can be believed
 * against a design figure; that decision settles whether capacities are passed on, derived from a
 * percentage or left at zero. The builder writes under keys the parser looks up and in the units
 * it divides by, so keys and scales must change on both sides together.
 */
#include "QuorvelKit/Care/BatteryGasGaugeParser.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/VariantNumbers.h"
#include "QuorvelKit/Platform/PowerSupplyReading.h"

#include <cmath>

namespace quorvel {
namespace {

// Booleans, texts and other types that are neither integer nor real give no number, so a search
// can go on to the next place instead of reading them as zero.
std::optional<qint64> gaugeWholeNumber(const QVariant& value)
{
    if (variantHoldsInteger(value)) {
        // Unsigned values are tested before the cast, because one above the signed maximum would
        // turn negative.
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
            const auto unsignedValue = value.toULongLong();
            if (unsignedValue > quint64(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            return qint64(unsignedValue);
        }
        return value.toLongLong();
    }
    if (variantHoldsReal(value)) {
        const double real = value.toDouble();
        // 2^63 itself does not fit a signed 64-bit number.
        if (!std::isfinite(real) || real >= 9223372036854775808.0 || real < -9223372036854775808.0)
            return std::nullopt;
        // The range check above has to come first: casting a double outside the 64-bit range is
        // undefined behaviour in C++. The cast drops the fraction, so 2949.9 becomes 2949.
        return static_cast<qint64>(real);
    }
    return std::nullopt;
}

// A missing key and a value of another type both give an empty map, so callers can search the
// result without a check.
QVariantMap gaugeDictionary(const QVariantMap& in, const char* key)
{
    const QVariant value = in.value(QLatin1String(key));
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap{};
}

std::optional<QString> gaugeText(const QVariantMap& in, const char* key)
{
    const QVariant value = in.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

// The order of the keys outranks the order of the dictionaries: an earlier key found only in the
// gas gauge beats a later key at the top level. An entry that holds no usable number does not end
// the search.
std::optional<qint64> BatteryGasGaugeParser::firstIntegerValue(const QStringList& keys, const QVariantMap& properties,
                                                               const QVariantMap& batteryData,
                                                               const QVariantMap& gasGauge)
{
    for (const QString& key : keys)
        for (const QVariantMap* place : {&properties, &batteryData, &gasGauge})
            if (const auto found = place->constFind(key); found != place->constEnd())
                if (const auto number = gaugeWholeNumber(*found))
                    return number;
    return std::nullopt;
}

std::optional<BatteryDiagnostics> BatteryGasGaugeParser::parse(const QVariantMap& properties,
                                                               std::optional<qint64> fallbackDesignCapacity)
{
    const QVariantMap batteryData = gaugeDictionary(properties, "BatteryData");
    // A gauge dictionary at the top level takes precedence; the one inside the battery data is
    // read only when the top level has none.
    const bool gaugeAtTop = properties.value(QStringLiteral("GasGauge")).typeId() == QMetaType::QVariantMap;
    const QVariantMap gasGauge = gaugeDictionary(gaugeAtTop ? properties : batteryData, "GasGauge");
    const auto lookup = [&](QStringList keys) { return firstIntegerValue(keys, properties, batteryData, gasGauge); };

    const auto design = lookup({QStringLiteral("DesignCapacity"), QStringLiteral("AppleRawDesignCapacity"),
                                QStringLiteral("design_capacity")});
    // The lookup stops at the first whole number, whatever its size, and the minimum is tested
    // afterwards. The order of these keys therefore decides which figure is judged.
    const auto full = lookup({QStringLiteral("AppleRawMaxCapacity"), QStringLiteral("NominalChargeCapacity"),
                              QStringLiteral("RawMaxCapacity"), QStringLiteral("MaxCapacity"), QStringLiteral("FCC")});
    const auto cycles = lookup({QStringLiteral("CycleCount"), QStringLiteral("Cycle Count"),
                                QStringLiteral("BatteryCycleCount"), QStringLiteral("cycle_count")});
    const auto percent = lookup({QStringLiteral("MaximumCapacityPercent"), QStringLiteral("MaxCapacityPercent")});

    const bool designUsable = design && *design >= minimumCapacity;
    const bool fullUsable = full && *full >= minimumCapacity;
    const bool cyclesValid = cycles && *cycles >= 0 && *cycles <= maximumCycleCount;
    // Percentages slightly over 100 are accepted but capped, so 104 counts as 100, while 111 or 0
    // is treated as no percentage.
    const bool percentUsable = percent && *percent >= 1 && *percent <= 110;
    const qint64 cappedPercent = percentUsable ? std::min<qint64>(*percent, 100) : 0;

    std::optional<qint64> basis;
    if (designUsable)
        basis = *design;
    else if (fallbackDesignCapacity && fullUsable)
        basis = *fallbackDesignCapacity;
    // Full charge must lie strictly between 0.3 and 1.3 times the basis: 4300 of 5000 gives 0.86
    // and passes, 1000 of 5000 gives 0.2 and fails. The zero test is needed because a fallback
    // design capacity is not held to the minimum.
    const bool consistent = basis && fullUsable && *basis != 0
        && [&] {
               const double ratio = double(*full) / double(*basis);
               return ratio > 0.3 && ratio < 1.3;
           }();

    // A cycle count of 0 is valid but not enough on its own to produce diagnostics; it is still
    // reported when another figure carries the result.
    if (!consistent && !(cyclesValid && *cycles != 0) && !percentUsable)
        return std::nullopt;

    // Zero stands for an unknown capacity. With only a cycle count to go on, the design capacity
    // stays 0 even if one was read.
    qint64 designOut = 0;
    if (consistent)
        designOut = *basis;
    else if (!percentUsable || (!designUsable && !fallbackDesignCapacity))
        designOut = 0;
    else
        designOut = designUsable ? *design : *fallbackDesignCapacity;

    // Without a believable full charge, one is derived from the percentage: a design of 5000 at 87
    // percent gives 4350. The lower bound of 1 keeps a derived figure apart from the unknown 0.
    qint64 fullOut = 0;
    if (consistent)
        fullOut = *full;
    else if (percentUsable && designOut >= 1)
        fullOut = std::max<qint64>(1, saturatingRound<qint64>(double(designOut) * double(cappedPercent) / 100.0));

    BatteryDiagnostics out;
    out.source = BatteryDiagnostics::Source::hardware;
    out.designCapacity = designOut;
    out.fullChargeCapacity = fullOut;
    // The percentage is reported only when the capacities do not agree.
    if (!consistent && percentUsable)
        out.reportedHealth = double(cappedPercent);
    if (cyclesValid)
        out.reportedCycleCount = *cycles;
    if (const auto current = lookup({QStringLiteral("AppleRawCurrentCapacity"), QStringLiteral("CurrentCapacity")});
        current && *current >= minimumCapacity)
        out.currentCapacity = *current;
    if (const auto temperature = lookup({QStringLiteral("Temperature")}); temperature && *temperature / 100.0 > 0)
        out.temperature = double(*temperature) / 100.0;
    if (const auto voltage = lookup({QStringLiteral("Voltage")}); voltage && *voltage / 1000.0 > 0)
        out.voltage = double(*voltage) / 1000.0;
    // The sign is kept, so -1500 becomes -1.5 A.
    if (const auto amperage = lookup({QStringLiteral("InstantAmperage"), QStringLiteral("Amperage")}))
        out.amperage = double(*amperage) / 1000.0;

    // Three places are tried in turn: the adapter's own details, the general lookup, and last a
    // power-distribution override in milliwatts, where 30000 becomes 30.
    const QVariantMap adapter = gaugeDictionary(properties, "AdapterDetails");
    const QVariant adapterWatts = adapter.value(QStringLiteral("Watts"));
    if (variantHoldsInteger(adapterWatts))
        out.adapterWattage = gaugeWholeNumber(adapterWatts);
    else if (const auto watts = lookup({QStringLiteral("AdapterWatts")}))
        out.adapterWattage = watts;
    else if (const QVariant overrideWatts =
                 gaugeDictionary(properties, "PowerDistribution").value(QStringLiteral("IPDWattageOverride"));
             variantHoldsInteger(overrideWatts))
        if (const auto milliwatts = gaugeWholeNumber(overrideWatts))
            out.adapterWattage = *milliwatts / 1000;

    out.serial = gaugeText(properties, "Serial");
    if (!out.serial)
        out.serial = gaugeText(properties, "BatterySerialNumber");
    if (!out.serial)
        out.serial = gaugeText(batteryData, "Serial");
    return out;
}

QVariantMap BatteryGasGaugeParser::properties(const PowerSupplyReading& reading)
{
    QVariantMap map;
    // An absent figure adds no key, so the parser sees it as missing and not as zero.
    const auto put = [&map](const char* key, const auto& value) {
        if (value)
            map.insert(QLatin1String(key), QVariant::fromValue(qint64(*value)));
    };
    put("DesignCapacity", reading.designCapacityMilliampHours);
    put("NominalChargeCapacity", reading.fullChargeMilliampHours);
    put("CycleCount", reading.cycleCount);
    put("CurrentCapacity", reading.chargeMilliampHours);
    put("AdapterWatts", reading.adapterWatts);
    // Non-finite sensor values are left out. A temperature of 29.5 is stored as 2950, which the
    // parser divides by 100 again.
    if (reading.temperatureCelsius && std::isfinite(*reading.temperatureCelsius))
        map.insert(QStringLiteral("Temperature"), *reading.temperatureCelsius * 100.0);
    if (reading.voltageMillivolts && std::isfinite(*reading.voltageMillivolts))
        map.insert(QStringLiteral("Voltage"), *reading.voltageMillivolts);
    if (reading.currentMilliamps && std::isfinite(*reading.currentMilliamps))
        map.insert(QStringLiteral("InstantAmperage"), *reading.currentMilliamps);
    if (reading.serial && !reading.serial->isEmpty())
        map.insert(QStringLiteral("Serial"), *reading.serial);
    return map;
}

} // namespace quorvel
