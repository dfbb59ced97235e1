#include "QuorvelKit/Telemetry/BatteryProvider.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace quorvel {

namespace {

// Readers of one key; each answers absent when the key is missing or its value
// does not convert.
std::optional<qint64> integer(const QVariantMap& d, const QString& key)
{
    const auto it = d.constFind(key);
    if (it == d.cend())
        return std::nullopt;
    switch (it->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return it->toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return it->toULongLong() <= quint64(std::numeric_limits<qint64>::max())
                   ? std::optional<qint64>(qint64(it->toULongLong()))
                   : std::nullopt;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = it->toDouble();
        if (!std::isfinite(v) || v != std::trunc(v) || std::abs(v) >= 9.2e18)
            return std::nullopt;
        return qint64(v);
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> boolean(const QVariantMap& d, const QString& key)
{
    const auto it = d.constFind(key);
    if (it != d.cend() && it->typeId() == QMetaType::Bool)
        return it->toBool();
    if (const auto n = integer(d, key))
        return *n != 0;
    return std::nullopt;
}

std::optional<double> floating(const QVariantMap& d, const QString& key)
{
    const auto it = d.constFind(key);
    if (it != d.cend() && (it->typeId() == QMetaType::Double || it->typeId() == QMetaType::Float))
        return it->toDouble();
    if (const auto n = integer(d, key))
        return double(*n);
    return std::nullopt;
}

std::optional<QVariantMap> dictionary(const QVariantMap& d, const QString& key)
{
    const auto it = d.constFind(key);
    if (it == d.cend() || it->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return it->toMap();
}

std::optional<QString> text(const QVariantMap& d, const QString& key)
{
    const auto it = d.constFind(key);
    if (it == d.cend() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

// The connected adapter's rating: "Watts" of "AdapterDetails", else the
// power-distribution override in milliwatts.
std::optional<qint64> adapterRating(const QVariantMap& p)
{
    if (const auto details = dictionary(p, QStringLiteral("AdapterDetails")))
        if (const auto watts = integer(*details, QStringLiteral("Watts")))
            return watts;
    if (const auto distribution = dictionary(p, QStringLiteral("PowerDistribution")))
        if (const auto milliwatts = integer(*distribution, QStringLiteral("IPDWattageOverride")))
            return *milliwatts / 1000;
    return std::nullopt;
}

std::optional<qint64> firstInteger(std::initializer_list<std::optional<qint64>> candidates)
{
    for (const auto& c : candidates)
        if (c)
            return c;
    return std::nullopt;
}

} // namespace

BatteryProvider::BatteryProvider() : BatteryProvider(PowerSupplyRegistry::live())
{
}

BatteryProvider::BatteryProvider(std::shared_ptr<PowerSupplyRegistry> registry) : m_registry(std::move(registry))
{
}

std::optional<QVariantMap> BatteryProvider::readSmartBatteryProperties() const
{
    return m_registry->batteryProperties();
}

std::optional<BatteryReading> BatteryProvider::read() const
{
    const auto properties = readSmartBatteryProperties();
    if (!properties)
        return std::nullopt;
    const auto sample = parseSmartBatterySample(*properties);
    if (!sample)
        return std::nullopt;
    return BatteryReading{*sample, parseSmartBatteryDiagnostics(*properties)};
}

std::optional<BatterySample> BatteryProvider::parseSmartBatterySample(const QVariantMap& p)
{
    const auto current = integer(p, QStringLiteral("CurrentCapacity"));
    const auto max = integer(p, QStringLiteral("MaxCapacity"));
    if (p.isEmpty() || !current || !max || *max <= 0)
        return std::nullopt;
    const bool external = boolean(p, QStringLiteral("ExternalConnected")).value_or(false);
    const bool charging = boolean(p, QStringLiteral("IsCharging")).value_or(false);

    BatterySample s;
    s.state = external ? (charging ? PowerState::charging : PowerState::acPowered) : PowerState::discharging;
    const auto minutes = integer(p, charging ? QStringLiteral("AvgTimeToFull") : QStringLiteral("AvgTimeToEmpty"));
    if (minutes && *minutes >= 1 && *minutes <= 65534)
        s.timeRemaining = *minutes;
    s.adapterWattage = adapterRating(p);
    const auto volts = floating(p, QStringLiteral("Voltage"));
    const auto amps = floating(p, QStringLiteral("Amperage"));
    if (volts && amps)
        s.wattage = (*amps / 1000.0) * (*volts / 1000.0);
    else if (charging && s.adapterWattage)
        s.wattage = double(*s.adapterWattage);
    s.level = std::clamp(double(*current) / double(*max), 0.0, 1.0);
    s.isPresent = boolean(p, QStringLiteral("BatteryInstalled")).value_or(true);
    s.lowPowerModeEnabled = false;
    return s;
}

std::optional<BatteryDiagnostics> BatteryProvider::parseSmartBatteryDiagnostics(const QVariantMap& p)
{
    const QVariantMap data = dictionary(p, QStringLiteral("BatteryData")).value_or(QVariantMap());
    const auto design = firstInteger({integer(p, QStringLiteral("DesignCapacity")), integer(data, QStringLiteral("DesignCapacity"))});
    if (!design || *design <= 0)
        return std::nullopt;
    const auto cycles = integer(p, QStringLiteral("CycleCount"));
    if (!cycles)
        return std::nullopt;
    const qint64 fullCharge = firstInteger({integer(p, QStringLiteral("AppleRawMaxCapacity")),
                                            integer(data, QStringLiteral("AppleRawMaxCapacity")),
                                            integer(data, QStringLiteral("NominalChargeCapacity")),
                                            integer(p, QStringLiteral("NominalChargeCapacity")),
                                            integer(p, QStringLiteral("MaxCapacity"))})
                                  .value_or(0);
    const auto temperature = floating(p, QStringLiteral("Temperature"));
    const auto voltage = floating(p, QStringLiteral("Voltage"));
    const auto amperage = floating(p, QStringLiteral("Amperage"));
    const auto packedDate = integer(p, QStringLiteral("ManufactureDate"));
    auto serial = text(p, QStringLiteral("Serial"));
    if (!serial)
        serial = text(data, QStringLiteral("Serial"));
    const auto currentCapacity = firstInteger({integer(p, QStringLiteral("AppleRawCurrentCapacity")),
                                               integer(data, QStringLiteral("AppleRawCurrentCapacity"))});
    return BatteryDiagnostics::fromHardware(
        *design, fullCharge, *cycles, temperature ? std::optional<double>(*temperature / 100.0) : std::nullopt,
        voltage ? std::optional<double>(*voltage / 1000.0) : std::nullopt,
        amperage ? std::optional<double>(*amperage / 1000.0) : std::nullopt,
        packedDate ? decodeManufactureDate(*packedDate) : std::nullopt, serial, adapterRating(p), currentCapacity);
}

std::optional<Date> BatteryProvider::decodeManufactureDate(qint64 v)
{
    if (v < 1 || v > 65535)
        return std::nullopt;
    const int month = int((v >> 5) & 0xF);
    const int day = int(v & 0x1F);
    if (month < 1 || month > 12 || day == 0)
        return std::nullopt;
    const QDate date(int(v / 512) + 1980, month, day);
    if (!date.isValid())
        return std::nullopt;
    return Date::fromDateTime(QDateTime(date, QTime(0, 0), Qt::LocalTime));
}

} // namespace quorvel
