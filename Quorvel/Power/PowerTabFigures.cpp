/*
 * Turns a battery reading and its diagnostics, either of which may be absent, into the texts,
 * colour bands and fact rows of the power tab. The functions work from their arguments and keep
 * nothing between calls. facts() gathers the rows: addBatteryFacts() supplies the battery's own,
 * using the capacity, adapter and power functions, and the low power row follows. Where both
 * sources can answer, the diagnostics win for charge in mAh, power and adapter rating, but the
 * sample wins for the percentage.
 */
#include "Quorvel/Power/PowerTabFigures.h"

#include "QuorvelWidgets/Views/UnavailableFigure.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <cmath>

namespace quorvel {

namespace {

// Counts a battery that is plugged in without charging as well as one that charges.
bool onExternalPower(const BatterySample& s)
{
    return s.state == PowerState::charging || s.state == PowerState::acPowered;
}

// The battery's own rows of the facts list.
void addBatteryFacts(QList<PowerFact>& rows, const std::optional<BatterySample>& sample,
                     const std::optional<BatteryDiagnostics>& diagnostics, const QLocale& locale)
{
    // QT_TRANSLATE_NOOP only marks a string for translation, so a row's label is the source text,
    // while its value is ready to show.
    const auto add = [&rows](const char* label, QString value) {
        rows.append(PowerFact{QString::fromUtf8(label), std::move(value)});
    };
    // Missing diagnostics are passed on as 0, which capacityText() turns into the unavailable
    // text, so both capacity rows are present either way.
    add(QT_TRANSLATE_NOOP("Quorvel", "Full Charge Capacity"),
        PowerTabFigures::capacityText(diagnostics ? diagnostics->fullChargeCapacity : 0, locale));
    add(QT_TRANSLATE_NOOP("Quorvel", "Design Capacity"),
        PowerTabFigures::capacityText(diagnostics ? diagnostics->designCapacity : 0, locale));
    // The date is converted to local time before the day is taken, and its format is the same in
    // every locale. Without a date the row is left out.
    if (diagnostics && diagnostics->manufactureDate)
        add(QT_TRANSLATE_NOOP("Quorvel", "Manufacture Date"),
            diagnostics->manufactureDate->toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));
    // The test is whether a count was reported, not its size, so a reported 0 shows as 0.
    add(QT_TRANSLATE_NOOP("Quorvel", "Charge Cycles"),
        diagnostics && diagnostics->reportedCycleCount ? locale.toString(*diagnostics->reportedCycleCount)
                                                       : unavailableText());
    if (diagnostics && diagnostics->temperature)
        add(QT_TRANSLATE_NOOP("Quorvel", "Battery Temperature"),
            figureOrUnavailable(*diagnostics->temperature, 1, " °C", locale));
    // A rating of 0 or less gives no row.
    if (const auto rating = PowerTabFigures::adapterRating(sample, diagnostics); rating && *rating > 0)
        add(QT_TRANSLATE_NOOP("Quorvel", "Connected Adapter"), locale.toString(*rating) + QStringLiteral(" W"));
    // A figure of exactly 0 gives no row. The sample's wattage may carry a sign, so the size alone
    // is shown: -7.5 reads as 7.5, and the label tells the direction.
    if (const auto power = PowerTabFigures::powerFigure(sample, diagnostics); power && *power != 0) {
        const bool charging = sample && sample->state == PowerState::charging;
        add(charging ? QT_TRANSLATE_NOOP("Quorvel", "Charging with") : QT_TRANSLATE_NOOP("Quorvel", "Power Draw"),
            figureOrUnavailable(std::fabs(*power), 1, " W", locale));
    }
    if (sample) {
        // Plugged in without charging also gets the time-to-full label. When the sample has no
        // text to give, the row is left out.
        if (const auto text = sample->timeRemainingText(std::nullopt))
            add(onExternalPower(*sample) ? QT_TRANSLATE_NOOP("Quorvel", "Time to Full (100%)")
                                         : QT_TRANSLATE_NOOP("Quorvel", "Time Remaining"),
                *text);
    }
}

} // namespace

// The limits are the same as in cycleBand() and must change together, or word and colour disagree:
// 399 is Optimal and green, 400 Normal and yellow, 800 Service Soon and orange.
QString PowerTabFigures::cycleStatusLabel(qint64 cycles)
{
    if (cycles <= 399)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Optimal"));
    if (cycles <= 799)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Normal"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Service Soon"));
}

PowerBand PowerTabFigures::cycleBand(qint64 cycles)
{
    if (cycles <= 399)
        return PowerBand::green;
    if (cycles <= 799)
        return PowerBand::yellow;
    return PowerBand::orange;
}

std::optional<QString> PowerTabFigures::cycleBadge(const std::optional<BatteryDiagnostics>& diagnostics,
                                                   const QLocale& locale)
{
    if (!diagnostics || !diagnostics->reportedCycleCount)
        return std::nullopt;
    const qint64 cycles = *diagnostics->reportedCycleCount;
    // The count also selects the plural form. 412 cycles come out in English as "412 cycles ·
    // Normal".
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n cycles · %@"), cycles, {cycleStatusLabel(cycles)});
}

// Returns source texts that are marked but not translated, unlike cycleStatusLabel(). Diagnostics
// without a sample end at "On Battery", as does a sample in another state.
QString PowerTabFigures::subtitle(const std::optional<BatterySample>& sample,
                                  const std::optional<BatteryDiagnostics>& diagnostics)
{
    if (!sample && !diagnostics)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "No Battery"));
    if (sample && sample->state == PowerState::charging)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Charging"));
    if (sample && sample->state == PowerState::acPowered)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "AC Bypass"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "On Battery"));
}

std::optional<qint64> PowerTabFigures::currentChargeMah(const std::optional<BatterySample>& sample,
                                                        const std::optional<BatteryDiagnostics>& diagnostics)
{
    // A capacity of 0 or less counts as not measured and falls through to the estimate.
    if (diagnostics && diagnostics->currentCapacity && *diagnostics->currentCapacity > 0)
        return *diagnostics->currentCapacity;
    if (!sample)
        return std::nullopt;
    if (diagnostics && diagnostics->fullChargeCapacity > 0) {
        const int percent = sample->percentage();
        // Estimates the charge from the percentage: 50 % of a full 4400 mAh gives 2200.
        return saturatingCast<qint64>(static_cast<double>(diagnostics->fullChargeCapacity) * (percent / 100.0));
    }
    return std::nullopt;
}

std::optional<int> PowerTabFigures::chargePercent(const std::optional<BatterySample>& sample,
                                                  const std::optional<BatteryDiagnostics>& diagnostics)
{
    if (sample)
        return sample->percentage();
    // Reached only without a sample, when currentChargeMah() can return nothing but the measured
    // capacity. The percentage is therefore never worked out from an estimate that came from a
    // percentage.
    const auto charge = currentChargeMah(sample, diagnostics);
    // The check on the full capacity also prevents a division by zero below.
    if (!charge || !diagnostics || diagnostics->fullChargeCapacity <= 0)
        return std::nullopt;
    // 3000 of 4000 mAh gives 75. The result is not capped, so a charge above the full capacity
    // gives more than 100.
    return saturatingCast<int>(static_cast<double>(*charge) / static_cast<double>(diagnostics->fullChargeCapacity)
                               * 100.0);
}

// Up to 10 is red, 11 to 20 orange and 21 upwards green; yellow is not used for charge.
PowerBand PowerTabFigures::chargeBand(int percent)
{
    if (percent <= 10)
        return PowerBand::red;
    if (percent <= 20)
        return PowerBand::orange;
    return PowerBand::green;
}

// The limits belong to the better band: 80 is green, 79.9 yellow, 65 yellow and 64.9 red. A NaN
// fails both comparisons and ends up red.
PowerBand PowerTabFigures::healthBand(double percent)
{
    if (percent >= 80)
        return PowerBand::green;
    if (percent >= 65)
        return PowerBand::yellow;
    return PowerBand::red;
}

QString PowerTabFigures::formattedMah(qint64 mah, const QLocale& locale)
{
    QLocale grouped = locale;
    // Turns digit grouping on even if the given locale leaves it out, on a copy so the caller's
    // locale stays as it was. In US English 4382 becomes "4,382".
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(mah);
}

QString PowerTabFigures::capacityText(qint64 mah, const QLocale& locale)
{
    // 0 and negative values mean that no capacity is known.
    if (mah < 1)
        return unavailableText();
    return formattedMah(mah, locale) + QStringLiteral(" mAh");
}

QString PowerTabFigures::chargeLabel(int percent, const QLocale& locale)
{
    return locale.toString(percent) + locale.percent();
}

QString PowerTabFigures::healthLabel(double percent, const QLocale& locale)
{
    // Limited to 0 to 100 before formatting, so 103.2 reads "100.0%" in English. chargeLabel() has
    // no such limit.
    return locale.toString(clampedOrLow(percent, 0, 100), 'f', 1) + locale.percent();
}

std::optional<double> PowerTabFigures::powerFigure(const std::optional<BatterySample>& sample,
                                                   const std::optional<BatteryDiagnostics>& diagnostics)
{
    // Measured current times voltage comes first, without its sign: -1.5 A at 12 V gives 18 W.
    if (diagnostics && diagnostics->voltage && diagnostics->amperage)
        return std::fabs(*diagnostics->amperage * *diagnostics->voltage);
    if (!sample)
        return std::nullopt;
    // This value keeps its sign, so callers that want the size must take it themselves, as
    // addBatteryFacts() does.
    if (sample->wattage)
        return *sample->wattage;
    // The last resort is the adapter's rating, which is not a measurement and is used only on
    // external power.
    if (diagnostics && onExternalPower(*sample) && diagnostics->adapterWattage)
        return static_cast<double>(*diagnostics->adapterWattage);
    return std::nullopt;
}

std::optional<qint64> PowerTabFigures::adapterRating(const std::optional<BatterySample>& sample,
                                                     const std::optional<BatteryDiagnostics>& diagnostics)
{
    // A reported 0 counts as an answer here; addBatteryFacts() drops it later.
    if (diagnostics && diagnostics->adapterWattage)
        return diagnostics->adapterWattage;
    if (sample && sample->adapterWattage)
        return sample->adapterWattage;
    return std::nullopt;
}

QList<PowerFact> PowerTabFigures::facts(const std::optional<BatterySample>& sample,
                                        const std::optional<BatteryDiagnostics>& diagnostics,
                                        std::optional<bool> systemLowPowerMode, const QLocale& locale)
{
    QList<PowerFact> rows;
    const auto add = [&rows](const char* label, QString value) {
        rows.append(PowerFact{QString::fromUtf8(label), std::move(value)});
    };
    // With neither source the battery rows are skipped, but the low power row still follows, so
    // the list is never empty.
    if (sample || diagnostics)
        addBatteryFacts(rows, sample, diagnostics, locale);
    // The reading's own flag first; without it the system's power-saver profile.
    QString lowPower;
    // Either source can give Enabled by itself: a system value of true wins even over a sample
    // whose flag is off. Disabled needs at least one source, and with none the state is
    // unavailable.
    if ((sample && sample->lowPowerModeEnabled) || systemLowPowerMode.value_or(false))
        lowPower = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enabled"));
    else if (sample || systemLowPowerMode)
        lowPower = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disabled"));
    else
        lowPower = unavailableText();
    add(QT_TRANSLATE_NOOP("Quorvel", "Low Power Mode"), lowPower);
    return rows;
}

QString PowerTabFigures::modelIdentifier(const SystemInfo& info)
{
    // Passed on unchanged, so an empty model stays empty.
    return info.rawModel;
}

} // namespace quorvel
