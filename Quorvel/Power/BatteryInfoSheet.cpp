/*
 * Fills a facts sheet about the battery once, when it is made; nothing here connects to later
 * readings. The constructor chooses between a "no battery" header, used when there are neither
 * diagnostics nor an installed battery's reading, and an ordinary one. rowsFor turns the
 * diagnostics into labelled rows. The sample only helps to make that choice: none of its figures
 * reach the sheet.
 */
#include "Quorvel/Power/BatteryInfoSheet.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/UnavailableFigure.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <cmath>

namespace quorvel {

BatteryInfoSheet::BatteryInfoSheet(const std::optional<BatteryDiagnostics>& diagnostics,
                                   const std::optional<BatterySample>& sample, std::function<void()> onDone,
                                   QWidget* parent)
    : FactsSheet(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Info")), minimumSheetSize, std::move(onDone), parent)
{
    const SystemColors colors = SystemColors::forScheme(ViewEnvironment::colorScheme(this));
    // Neither a reading of an installed battery nor diagnostics: this computer
    // has none, and the sheet names no battery it does not have.
    if (!diagnostics && !installedBattery(sample)) {
        // The empty row list goes with the last argument, the sentence to show in place of rows.
        setContent(Header{QStringLiteral("powerplug.fill"), colors.secondary, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery")),
                          noBatteryText()},
                   {}, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer has no battery.")));
        return;
    }
    // Diagnostics can come without a serial number, so both levels are tested before either is
    // dereferenced.
    const QString subline = diagnostics && diagnostics->serial ? *diagnostics->serial
                                                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Internal Battery"));
    setContent(Header{QStringLiteral("battery.100.bolt"), colors.green, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery")),
                      subline},
               diagnostics ? rowsFor(*diagnostics) : QList<Row>{},
               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No deep battery diagnostics available for this hardware.")));
}

QList<FactsSheet::Row> BatteryInfoSheet::rowsFor(const BatteryDiagnostics& d)
{
    QList<Row> rows;
    // QT_TRANSLATE_NOOP only marks a label for the translators and returns it unchanged, so a row
    // carries the source text of its label, while its value is translated here.
    const auto add = [&rows](const char* label, QString value) { rows.append(Row{QString::fromUtf8(label), std::move(value)}); };
    const auto health = d.reportedHealthPercent();
    // Health and cycle count keep their rows when unknown and say so; the other readings lose
    // theirs.
    add(QT_TRANSLATE_NOOP("Quorvel", "Health Percentage"), health ? figureOrUnavailable(*health, 1, "%") : unavailableText());
    // A capacity of 0 counts as not reported. The current capacity below is an optional instead,
    // so a reading of 0 there is shown as "0 mAh".
    if (d.designCapacity > 0)
        add(QT_TRANSLATE_NOOP("Quorvel", "Design Capacity"), QString::number(d.designCapacity) + QStringLiteral(" mAh"));
    if (d.fullChargeCapacity > 0)
        add(QT_TRANSLATE_NOOP("Quorvel", "Full Charge Capacity"), QString::number(d.fullChargeCapacity) + QStringLiteral(" mAh"));
    if (d.currentCapacity)
        add(QT_TRANSLATE_NOOP("Quorvel", "Current Capacity"), QString::number(*d.currentCapacity) + QStringLiteral(" mAh"));
    add(QT_TRANSLATE_NOOP("Quorvel", "Cycle Count"),
        d.reportedCycleCount ? QString::number(*d.reportedCycleCount) : unavailableText());
    // Figures read from the hardware need no Source row. Without a default label, a compiler that
    // warns about unhandled enumerators points here when a source is added.
    switch (d.source) {
    case BatteryDiagnostics::Source::hardware:
        break;
    case BatteryDiagnostics::Source::userCalibrated:
        add(QT_TRANSLATE_NOOP("Quorvel", "Source"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Entered from Settings")));
        break;
    case BatteryDiagnostics::Source::analyticsImport:
        add(QT_TRANSLATE_NOOP("Quorvel", "Source"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Phone analytics log")));
        break;
    }
    if (d.voltage)
        add(QT_TRANSLATE_NOOP("Quorvel", "Voltage"), figureOrUnavailable(*d.voltage, 2, " V"));
    // The field is in amperes and the row in milliamperes: 1.25 is passed on as 1250 with no
    // decimals.
    if (d.amperage)
        add(QT_TRANSLATE_NOOP("Quorvel", "Amperage"), figureOrUnavailable(*d.amperage * 1000.0, 0, " mA"));
    if (d.temperature)
        add(QT_TRANSLATE_NOOP("Quorvel", "Temperature"), figureOrUnavailable(*d.temperature, 1, " °C"));
    // A rating of 0 counts as no adapter. The number goes to trn as the count, so that a language
    // can choose its plural form by it.
    if (d.adapterWattage && *d.adapterWattage > 0)
        add(QT_TRANSLATE_NOOP("Quorvel", "Connected Adapter"),
            kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Watts"), *d.adapterWattage));
    return rows;
}

} // namespace quorvel
