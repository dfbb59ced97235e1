/*
 * Turns the records of a scan into the words and figures shown to the user. One constant table
 * holds label, badge and rate for the known speed tiers, and the tier's texts and its rate come
 * from it through a single lookup. A kind without a row falls back to the text it carries, then to
 * a fixed placeholder. The functions only read their record, so they can be called in any order.
 */
#include "QuorvelKit/Care/USBThunderboltRecords.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <cmath>

namespace quorvel {
namespace {

struct SpeedTierText {
    USBLinkSpeedTier::Kind kind;
    const char* label;
    const char* badge;
    double mbps;
};

constexpr SpeedTierText speedTierTexts[] = {
    {USBLinkSpeedTier::Kind::usb1, "USB 1.1 (12 Mb/s)", "12 Mb/s", 12},
    {USBLinkSpeedTier::Kind::usb2, "USB 2.0 (480 Mb/s)", "480 Mb/s", 480},
    {USBLinkSpeedTier::Kind::usb3Gen1, "USB 3.2 Gen 1 (5 Gb/s)", "5 Gb/s", 5000},
    {USBLinkSpeedTier::Kind::usb3Gen2, "USB 3.2 Gen 2 (10 Gb/s)", "10 Gb/s", 10000},
    {USBLinkSpeedTier::Kind::usb3Gen2x2, "USB 3.2 Gen 2\u00D72 (20 Gb/s)", "20 Gb/s", 20000},
    {USBLinkSpeedTier::Kind::thunderbolt40, "Thunderbolt / USB4 (40 Gb/s)", "40 Gb/s", 40000},
    {USBLinkSpeedTier::Kind::thunderbolt80, "Thunderbolt 5 (80 Gb/s)", "80 Gb/s", 80000},
};

// Null means the kind has no row, as for unknown, and is the callers' cue for their fallback. A
// new kind needs a row in the table, or it will be shown like an unknown one.
const SpeedTierText* speedTierText(USBLinkSpeedTier::Kind kind)
{
    for (const SpeedTierText& t : speedTierTexts)
        if (t.kind == kind)
            return &t;
    return nullptr;
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

QString USBLinkSpeedTier::displayLabel() const
{
    // The table contains a multiplication sign outside ASCII, so its texts are decoded as UTF-8.
    if (const auto* t = speedTierText(kind))
        return QString::fromUtf8(t->label);
    return text.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown Speed")) : text;
}

QString USBLinkSpeedTier::shortBadge() const
{
    if (const auto* t = speedTierText(kind))
        return QString::fromUtf8(t->badge);
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

double USBLinkSpeedTier::mbpsValue() const
{
    const auto* t = speedTierText(kind);
    return t ? t->mbps : 0.0;
}

bool USBLinkSpeedTier::isSlowForStorage() const
{
    return kind == Kind::usb1 || kind == Kind::usb2;
}

QString PowerDeliverySummary::headlineText() const
{
    // Must come first: powerFrom also sets isExternalConnected when there was no reading, and the
    // next branch would then claim external power as a fact.
    if (!isReported)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Power source not reported"));
    if (isExternalConnected) {
        // Zero or negative watts count as no figure.
        if (adapterWatts && *adapterWatts > 0)
            return QString::number(*adapterWatts) + QStringLiteral("W ")
                + adapterName.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "power adapter")));
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "External power connected"));
    }
    // The sign only tells the direction of the current, so -7.4 is shown as "7.4W draw".
    if (liveSystemPowerWatts && std::isfinite(*liveSystemPowerWatts))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery (%@W draw)"),
                       {oneDecimal(std::fabs(*liveSystemPowerWatts))});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery"));
}

std::optional<QString> PowerDeliverySummary::detailText() const
{
    QStringList parts;
    // Each part stands or falls by itself: 20000 mV and 4700 mA give "20.0V" and "4.70A", and a
    // missing or zero figure just drops its part.
    if (adapterVoltageMillivolts && *adapterVoltageMillivolts > 0)
        parts.append(oneDecimal(double(*adapterVoltageMillivolts) / 1000.0) + QLatin1Char('V'));
    if (adapterCurrentMilliamps && *adapterCurrentMilliamps > 0)
        parts.append(QString::number(double(*adapterCurrentMilliamps) / 1000.0, 'f', 2) + QLatin1Char('A'));
    // On battery the headline already shows this figure, so it is added only under external power.
    if (isExternalConnected && liveSystemPowerWatts && std::isfinite(*liveSystemPowerWatts))
        parts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Live %@W"), {oneDecimal(std::fabs(*liveSystemPowerWatts))}));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u2022 "));
}

QList<ConnectedBusDevice> USBThunderboltSnapshot::slowStorageWarnings() const
{
    QList<ConnectedBusDevice> out;
    for (const ConnectedBusDevice& device : devices)
        if (device.isSlowCableWarning)
            out.append(device);
    return out;
}

} // namespace quorvel
