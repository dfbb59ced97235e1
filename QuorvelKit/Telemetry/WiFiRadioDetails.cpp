/*
 * Turns the radio fields into display texts, leaving out the parts that are unknown.
 */
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <QStringList>

namespace quorvel {
namespace {

// Must equal the header's defaults for band and standard, since the comparisons below use it to
// recognise an unknown part.
const QString genericWiFi = QStringLiteral("Wi-Fi");
const QString separator = QStringLiteral(" \u00B7 ");

} // namespace

QString WiFiRadioDetails::summaryText() const
{
    QStringList parts;
    if (!standard.isEmpty() && standard != genericWiFi)
        parts.append(standard);
    if (!band.isEmpty() && band != genericWiFi)
        parts.append(band);
    if (channel > 0)
        parts.append(QStringLiteral("Ch ") + QString::number(channel));
    // Zero is the default for a signal not read, so only negative values are shown.
    if (rssi < 0)
        parts.append(QString::number(rssi) + QStringLiteral(" dBm"));
    return parts.join(separator);
}

QString WiFiRadioDetails::wifiLabel() const
{
    const bool hasBand = band != genericWiFi;
    const bool hasStandard = standard != genericWiFi;
    // Standard "802.11a" with band "5 GHz" gives "Wi-Fi (802.11a · 5 GHz)".
    if (hasBand && hasStandard)
        return QStringLiteral("Wi-Fi (") + standard + separator + band + QLatin1Char(')');
    if (hasBand)
        return QStringLiteral("Wi-Fi (") + band + QLatin1Char(')');
    if (hasStandard)
        return QStringLiteral("Wi-Fi (") + standard + QLatin1Char(')');
    return genericWiFi;
}

QString WiFiRadioDetails::standardForPhyMode(int phyMode)
{
    switch (phyMode) {
    case 1: return QStringLiteral("802.11a");
    case 2: return QStringLiteral("802.11b");
    case 3: return QStringLiteral("802.11g");
    case 4: return QStringLiteral("Wi-Fi 4 (802.11n)");
    case 5: return QStringLiteral("Wi-Fi 5 (802.11ac)");
    case 6: return QStringLiteral("Wi-Fi 6 (802.11ax)");
    // Modes above 7 also read "Wi-Fi 7"; zero and negative ones give the plain "Wi-Fi".
    default: return phyMode >= 7 ? QStringLiteral("Wi-Fi 7") : genericWiFi;
    }
}

} // namespace quorvel
