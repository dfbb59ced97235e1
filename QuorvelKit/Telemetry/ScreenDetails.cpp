/*
 * Turns display readings into ScreenSpec records and those records into short texts. describe()
 * builds one record from a reading and its EDID, and currentScreens() runs it over a source,
 * dropping readings it gives no record for. The text methods read only the record's own fields,
 * and displayText() joins their results, so a change to one of them also shows in that line.
 */
#include "QuorvelKit/Telemetry/ScreenDetails.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/EdidDisplayTraits.h"
#include "QuorvelKit/Telemetry/DeviceIdentityProvider.h"

#include <QStringList>

namespace quorvel {

std::optional<ScreenSpec> ScreenSpec::describe(const DisplayReading& reading,
                                               std::optional<double> builtInDiagonalInches)
{
    if (!reading.displayNumber)
        return std::nullopt;
    ScreenSpec spec;
    spec.id = QString::number(*reading.displayNumber);
    spec.name = reading.name;
    spec.pixelWidth = reading.pixelWidth;
    spec.pixelHeight = reading.pixelHeight;
    const std::optional<EdidDisplayTraits> traits = EdidDisplayTraits::fromEdid(reading.edid);
    // The given diagonal counts only for the built-in panel. Other displays, and a built-in one
    // without it, fall back to the EDID size, which may be absent too.
    spec.diagonalInches = reading.isBuiltIn && builtInDiagonalInches
        ? builtInDiagonalInches
        : (traits ? traits->diagonalInches() : std::nullopt);
    if (reading.refreshRate && *reading.refreshRate > 0) {
        // Tested again after rounding, since a positive rate can still round to 0: 59.94 is kept
        // as 60, while 0.4 leaves refreshHz unset instead of showing "0 Hz".
        const int hz = saturatingRound<int>(*reading.refreshRate);
        if (hz > 0)
            spec.refreshHz = hz;
    }
    // Without EDID traits both flags stay false, so gamutText() also says sRGB when the gamut is
    // simply not known.
    spec.isWideGamut = traits && traits->isWideGamut();
    spec.supportsHDR = traits && traits->declaresHDR;
    return spec;
}

QList<ScreenSpec> ScreenSpec::currentScreens(DisplayDescriptionSource& source,
                                             std::optional<double> builtInDiagonalInches)
{
    QList<ScreenSpec> out;
    for (const DisplayReading& reading : source.displays()) {
        if (std::optional<ScreenSpec> spec = describe(reading, builtInDiagonalInches))
            out.append(*spec);
    }
    return out;
}

QString ScreenSpec::resolutionText() const
{
    return QStringLiteral("%1 × %2").arg(pixelWidth).arg(pixelHeight);
}

std::optional<QString> ScreenSpec::pixelDensityText() const
{
    const std::optional<int> ppi = DeviceIdentityProvider::pixelsPerInch(pixelWidth, pixelHeight, diagonalInches);
    if (!ppi)
        return std::nullopt;
    return QStringLiteral("≈%1 ppi").arg(*ppi);
}

std::optional<QString> ScreenSpec::sizeText() const
{
    if (!diagonalInches)
        return std::nullopt;
    return QString::number(*diagonalInches, 'f', 1) + QLatin1Char('"');
}

std::optional<QString> ScreenSpec::refreshText() const
{
    if (!refreshHz)
        return std::nullopt;
    return QStringLiteral("%1 Hz").arg(*refreshHz);
}

QString ScreenSpec::gamutText() const
{
    return isWideGamut ? QStringLiteral("Display P3") : QStringLiteral("sRGB");
}

QString ScreenSpec::displayText() const
{
    QStringList parts{resolutionText()};
    // Absent parts are skipped, so no empty separator appears: 3024 by 1964 at 120 Hz without a
    // diagonal gives "3024 × 1964 · 120 Hz · sRGB".
    for (const std::optional<QString>& part : {pixelDensityText(), sizeText(), refreshText()}) {
        if (part)
            parts.append(*part);
    }
    parts.append(gamutText());
    if (supportsHDR)
        parts.append(QStringLiteral("HDR"));
    return parts.join(QStringLiteral(" · "));
}

} // namespace quorvel
