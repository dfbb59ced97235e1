/*
 * Shows a battery sample and its diagnostics as a card. The static functions turn plain data into
 * texts and fractions without touching a widget, and renderBody() writes their results into
 * widgets the constructor built, hiding those with no value. The charge figures come from
 * m_gate.displayed, while the diagnostics are read straight from m_diagnostics. New data enters
 * through setSample(), which stores it and then either renders at once or calls handle(). Labels
 * travel as localization keys, values as finished text.
 */
#include "Quorvel/Dashboard/BatteryCard.h"

#include "Quorvel/Dashboard/CardLinkButton.h"
#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Parts/MetricUnavailable.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/UnavailableFigure.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

// The level is a share of one, so 0.125 gives 12.5 and reads as 13%. Infinity is refused along
// with NaN. Nothing is clamped here: 1.04 reads as 104%, although figures() limits the drawn
// fraction to 1.
std::optional<QString> BatteryCard::levelText(double level)
{
    if (!std::isfinite(level))
        return std::nullopt;
    return QString::number(saturatingRound<int>(level * 100.0)) + QLatin1Char('%');
}

// Charging wins over the level, so a nearly empty battery on charge is green. Otherwise the colour
// follows the same rounded percent that levelText() prints, so that bar and text agree at the
// limits: 0.144 rounds to 14 and is red, 0.146 rounds to 15 and is orange, 0.296 rounds to 30 and
// takes the accent colour.
CardTint BatteryCard::barTint(const BatterySample& s)
{
    if (s.state == PowerState::charging)
        return CardTint::named(CardTint::Role::green);
    const int p = saturatingRound<int>(s.level * 100.0);
    if (p >= 0 && p <= 14)
        return CardTint::named(CardTint::Role::red);
    if (p >= 15 && p <= 29)
        return CardTint::named(CardTint::Role::orange);
    return CardTint::named(CardTint::Role::accent);
}

BatteryCard::Figures BatteryCard::figures(const BatterySample& s, const CardPreferences& preferences, const QList<HistoryPoint>& history)
{
    Figures f;
    const bool charging = s.isCharging();
    f.headline = levelText(s.level);
    f.header.style = preferences.graphStyle.value_or(GraphStyle::bar);
    f.header.fraction = clampedOrLow(s.level, 0.0, 1.0);
    f.header.theme = preferences.colorTheme;
    f.header.centerLabel = f.headline.value_or(QString());
    f.header.unitLabel = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Battery"));
    f.header.barLabel = stateDescription(s);
    f.header.barValue = f.header.centerLabel;
    f.header.barTint = barTint(s);
    f.header.historyPoints = history;
    f.header.barCount = barCount(preferences.timelineDensity);
    f.header.isCharging = charging;

    if (const auto power = s.powerRateText())
        f.power = Row{charging ? QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Charging Power"))
                               : QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Discharge Power")),
                      *power};
    // The sample's own wording is preferred. Only when it has none is the raw remaining time
    // formatted, and when that yields nothing either, f.time stays absent and the row is hidden.
    if (const auto text = s.timeRemainingText(std::nullopt)) {
        f.time = Row{charging ? QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Time to Full (100%)"))
                              : QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Time Remaining")),
                     *text};
    } else if (const auto minutes = Format::duration(s.timeRemaining)) {
        f.time = Row{s.state == PowerState::charging ? QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Time to Full"))
                                                     : QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Time Remaining")),
                     *minutes};
    }
    f.lowPowerMode = s.lowPowerModeEnabled;
    return f;
}

// Builds the rows in display order and leaves out each figure that is absent. The set of labels
// can therefore change between calls, which is what setDiagnosticRows() checks before it reuses
// its widgets.
QList<BatteryCard::Row> BatteryCard::diagnosticRows(const std::optional<BatteryDiagnostics>& diagnostics)
{
    QList<Row> rows;
    if (!diagnostics)
        return rows;
    const BatteryDiagnostics& d = *diagnostics;
    auto add = [&rows](const char* label, const QString& value) { rows.append(Row{QString::fromUtf8(label), value}); };
    // A reported health that is not a number would read as 0 % once clamped.
    if (d.reportedHealth && std::isnan(*d.reportedHealth))
        add(QT_TRANSLATE_NOOP("Quorvel", "Battery Health"), unavailableText());
    else if (const auto health = d.reportedHealthPercent())
        add(QT_TRANSLATE_NOOP("Quorvel", "Battery Health"), Format::percent(*health, 1));
    if (d.reportedCycleCount)
        add(QT_TRANSLATE_NOOP("Quorvel", "Cycle Count"), QString::number(*d.reportedCycleCount));
    // The two capacities are plain numbers with no absent state, so a value below 1 is taken as
    // not reported. The current charge further down is optional instead, and a present 0 is shown
    // as 0 mAh.
    if (d.fullChargeCapacity >= 1)
        add(QT_TRANSLATE_NOOP("Quorvel", "Full Charge Capacity"), QString::number(d.fullChargeCapacity) + QStringLiteral(" mAh"));
    if (d.designCapacity >= 1)
        add(QT_TRANSLATE_NOOP("Quorvel", "Design Capacity"), QString::number(d.designCapacity) + QStringLiteral(" mAh"));
    if (d.temperature)
        add(QT_TRANSLATE_NOOP("Quorvel", "Temperature"), figureOrUnavailable(*d.temperature, 1, "°C"));
    // Power is worked out and needs both factors. The sign is dropped here but kept in the
    // amperage row: -1.5 A at 12 V gives 18 W and -1500 mA.
    if (d.amperage && d.voltage)
        add(QT_TRANSLATE_NOOP("Quorvel", "Power"), figureOrUnavailable(std::fabs(*d.amperage * *d.voltage), 1, " W"));
    if (d.voltage)
        add(QT_TRANSLATE_NOOP("Quorvel", "Voltage"), figureOrUnavailable(*d.voltage, 2, " V"));
    if (d.amperage)
        add(QT_TRANSLATE_NOOP("Quorvel", "Amperage"), figureOrUnavailable(*d.amperage * 1000.0, 0, " mA"));
    if (d.currentCapacity)
        add(QT_TRANSLATE_NOOP("Quorvel", "Current Charge"), QString::number(*d.currentCapacity) + QStringLiteral(" mAh"));
    if (d.adapterWattage)
        add(QT_TRANSLATE_NOOP("Quorvel", "Power Adapter"), QString::number(*d.adapterWattage) + QStringLiteral(" W"));
    if (d.serial)
        add(QT_TRANSLATE_NOOP("Quorvel", "Serial Number"), *d.serial);
    return rows;
}

BatteryCard::BatteryCard(std::optional<BatterySample> sample, std::optional<BatteryDiagnostics> diagnostics,
                         const DashboardServices& services, QWidget* parent)
    : GatedMetricCard(MetricKind::battery, services, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "No battery on this device")),
                      std::move(sample), parent)
    , m_diagnostics(std::move(diagnostics))
{
    const CardPreferences& p = preferences();
    m_header = new MetricGraphHeader(p.graphStyle.value_or(GraphStyle::bar));
    m_levelUnavailable = new MetricUnavailable(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Charge level unavailable")));
    m_levelUnavailable->hide();
    m_power = new MetricRow(QString(), QString());
    m_time = new MetricRow(QString(), QString());
    m_lowPower = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Low Power Mode")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On")), QStringLiteral("leaf.fill"));
    m_diagnosticsBox = new QWidget;
    m_diagnosticsLayout = new QVBoxLayout(m_diagnosticsBox);
    m_diagnosticsLayout->setContentsMargins(0, 0, 0, 0);
    m_diagnosticsLayout->setSpacing(8);
    m_sparkline = new CardSparkline({}, barCount(p.timelineDensity), ValueRange{0, 100}, CardTint::primaryOf(p.colorTheme));

    auto* divider = new Divider(ink::secondary(), 0.3, QSizePolicy::Expanding);
    for (QWidget* w : std::initializer_list<QWidget*>{m_header, m_levelUnavailable, m_power, m_time, m_lowPower, divider,
                                                      m_diagnosticsBox})
        bodyLayout()->addWidget(w);
    if (services.makeBatteryHistorySheet || services.openBatteryHistory) {
        m_historyButton = new CardLinkButton(QStringLiteral("chart.line.uptrend.xyaxis"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Health History")));
        // openBatteryHistory has priority over the sheet. No second sheet is made while
        // m_historySheet points at one; being a QPointer, it turns null when the sheet is
        // destroyed, and the next click can make a new one.
        connect(m_historyButton, &QAbstractButton::clicked, this, [this] {
            if (this->services().openBatteryHistory)
                this->services().openBatteryHistory();
            else if (!m_historySheet)
                presentSheet(this->services().makeBatteryHistorySheet(), m_historySheet);
        });
        bodyLayout()->addWidget(m_historyButton);
    }
    bodyLayout()->addWidget(m_sparkline);
    // This has to come last: renderBody() uses the widgets made above without null checks, and a
    // virtual call made during the base constructor would not reach this class's override.
    handle();
}

void BatteryCard::setSample(const std::optional<BatterySample>& sample, const std::optional<BatteryDiagnostics>& diagnostics)
{
    const bool sampleChanged = sample != m_input;
    if (!sampleChanged && diagnostics == m_diagnostics)
        return;
    m_diagnostics = diagnostics;
    if (!sampleChanged) {
        // The diagnostic figures follow every snapshot, without gating.
        render();
        return;
    }
    m_input = sample;
    handle();
}

// Keeps the row widgets as long as the labels are the same in the same order, so that a change of
// figures alone only sets new values. When a figure appears or disappears, all rows are made anew.
void BatteryCard::setDiagnosticRows(const QList<Row>& rows)
{
    bool sameLabels = rows.size() == m_diagnosticRows.size();
    for (qsizetype i = 0; sameLabels && i < rows.size(); ++i)
        sameLabels = m_diagnosticRows[i]->label() == rows[i].label;
    if (!sameLabels) {
        // deleteLater() leaves the old rows alive until control returns to the event loop, so they
        // are hidden first and do not stand beside the new ones until then.
        for (MetricRow* row : std::as_const(m_diagnosticRows)) {
            row->hide();
            row->deleteLater();
        }
        m_diagnosticRows.clear();
        for (const Row& r : rows) {
            auto* row = new MetricRow(r.label, r.value);
            m_diagnosticsLayout->addWidget(row);
            m_diagnosticRows.append(row);
        }
    }
    // At this point both lists have the same length and order, whether the rows were kept or just
    // rebuilt.
    for (qsizetype i = 0; i < rows.size(); ++i)
        m_diagnosticRows[i]->setValue(rows[i].value);
    m_diagnosticsBox->setVisible(!rows.isEmpty());
}

// isHidden() tells whether the row itself was hidden; isVisible() would also be false for every
// row while the card or its window is not on screen. Diagnostic rows are not hidden singly, so
// their box stands for all of them.
QList<BatteryCard::Row> BatteryCard::shownRows() const
{
    QList<Row> out;
    for (MetricRow* row : {m_power, m_time, m_lowPower})
        if (!row->isHidden())
            out.append(Row{row->label(), row->value()});
    if (!m_diagnosticsBox->isHidden())
        for (MetricRow* row : m_diagnosticRows)
            out.append(Row{row->label(), row->value()});
    return out;
}

void BatteryCard::renderBody()
{
    if (!m_gate.displayed || !m_gate.displayed->isPresent) {
        showNothing();
        return;
    }
    const CardPreferences& p = preferences();
    const Figures f = figures(*m_gate.displayed, p, historyPoints());
    m_card->setHeadline(f.headline);
    m_header->setVisible(f.headline.has_value());
    m_levelUnavailable->setVisible(!f.headline.has_value());
    if (f.headline)
        m_header->setFigures(f.header);
    m_power->setVisible(f.power.has_value());
    if (f.power) {
        m_power->setLabel(f.power->label);
        m_power->setValue(f.power->value);
    }
    m_time->setVisible(f.time.has_value());
    if (f.time) {
        m_time->setLabel(f.time->label);
        m_time->setValue(f.time->value);
    }
    m_lowPower->setVisible(f.lowPowerMode);
    setDiagnosticRows(diagnosticRows(m_diagnostics));
    showHistory(ValueRange{0, 100}, true);
    showPlaceholder(false);
}

} // namespace quorvel
