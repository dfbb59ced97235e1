/*
 * Turns a telemetry snapshot, an optional usage roll-up and the disk history into the texts,
 * fractions and bars that the preview cards draw, and supplies the wording of each kind's title
 * and guide. Figures::from does the main work, one metric after another, and puts a dash or a
 * short statement where a sample is missing. The guide texts are built from the same title and
 * size functions as the labels, so their words agree. Nothing here keeps state between calls.
 */
#include "Quorvel/Showcase/ShowcaseFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/BatteryWidgetFigures.h"
#include "QuorvelWidgets/Views/SystemSnapshotFigures.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quorvel::showcase {

namespace {

const QString noFigure = QStringLiteral("\u2014");

// The widget program's names for the widget each preview stands for.
const char* widgetName(ShowcaseWidgetKind kind)
{
    // Returns the source text, which guideSteps passes to kit::tr. Three kinds share the name
    // after the switch, so the memory and disk steps also have to say which figure to pick. With
    // no default case, a compiler can warn when a new kind is not handled.
    switch (kind) {
    case ShowcaseWidgetKind::smallBattery:
        return QT_TRANSLATE_NOOP("Quorvel", "Battery & Health");
    case ShowcaseWidgetKind::mediumNetwork:
        return QT_TRANSLATE_NOOP("Quorvel", "Network Activity");
    case ShowcaseWidgetKind::lockScreen:
    case ShowcaseWidgetKind::smallMemory:
    case ShowcaseWidgetKind::mediumDisk:
        break;
    }
    return QT_TRANSLATE_NOOP("Quorvel", "System Snapshot");
}

QString percentOf(double fraction, int decimals)
{
    // The star takes the number of decimals from the argument: 0.534 with one decimal gives
    // "53.4%".
    return QString::asprintf("%.*f%%", decimals, fraction * 100.0);
}

} // namespace

QString title(ShowcaseWidgetKind kind)
{
    return displayName(kind);
}

QString sizeLabel(ShowcaseWidgetKind kind)
{
    switch (kind) {
    case ShowcaseWidgetKind::lockScreen:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Lock Screen"));
    case ShowcaseWidgetKind::smallBattery:
    case ShowcaseWidgetKind::smallMemory:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Small"));
    case ShowcaseWidgetKind::mediumDisk:
    case ShowcaseWidgetKind::mediumNetwork:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Medium"));
}

QString symbolName(ShowcaseWidgetKind kind)
{
    switch (kind) {
    case ShowcaseWidgetKind::lockScreen:
        return QStringLiteral("lock.fill");
    case ShowcaseWidgetKind::smallBattery:
        return QStringLiteral("battery.100");
    case ShowcaseWidgetKind::smallMemory:
        return QStringLiteral("memorychip");
    case ShowcaseWidgetKind::mediumDisk:
        return QStringLiteral("internaldrive");
    case ShowcaseWidgetKind::mediumNetwork:
        break;
    }
    return QStringLiteral("globe");
}

bool isSmall(ShowcaseWidgetKind kind)
{
    return kind == ShowcaseWidgetKind::smallBattery || kind == ShowcaseWidgetKind::smallMemory;
}

QStringList guideSteps(ShowcaseWidgetKind kind)
{
    // These two steps are the same for every kind; the switch below adds a third that depends on
    // it.
    QStringList steps{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Quorvel Widgets from the applications menu: its gallery opens when "
                                             "no widget is placed yet.")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "With a widget already on the desktop, choose “Add Widget…” in "
                                             "its menu (right-click it) instead.")),
    };
    const QString name = kit::tr(widgetName(kind));
    switch (kind) {
    case ShowcaseWidgetKind::lockScreen:
        // No lock screen here takes widgets: the desktop card stands in.
        steps.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The lock screen takes no widgets here: pick \u201c%@\u201d "
                                                          "and place it on the desktop."),
                             {name}));
        break;
    case ShowcaseWidgetKind::smallMemory:
        // The placeholders are filled in list order, which in English gives: Pick “System
        // Snapshot” in the small size showing Memory. The size word is lower-cased by the default
        // locale's rules because it stands in mid-sentence.
        steps.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pick \u201c%@\u201d in the %@ size showing %@, and place it "
                                                          "on the desktop."),
                             {name, QLocale().toLower(sizeLabel(kind)), title(kind)}));
        break;
    case ShowcaseWidgetKind::mediumDisk:
        steps.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pick \u201c%@\u201d in the %@ size showing %@, and place it "
                                                          "on the desktop."),
                             {name, QLocale().toLower(sizeLabel(kind)), title(kind)}));
        break;
    case ShowcaseWidgetKind::smallBattery:
    case ShowcaseWidgetKind::mediumNetwork:
        steps.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pick \u201c%@\u201d in the %@ size, and place it on the "
                                                          "desktop."),
                             {name, QLocale().toLower(sizeLabel(kind))}));
        break;
    }
    return steps;
}

QString guideHeader(ShowcaseWidgetKind kind)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Widget"), {sizeLabel(kind)});
}

QString gibibytesText(std::optional<qint64> bytes)
{
    // No value and zero are different results: a missing figure gives the dash, a recorded zero
    // gives "0.00 GiB".
    if (!bytes)
        return noFigure;
    // A negative count is raised to zero before the division, so the text never shows a minus
    // sign.
    return QString::asprintf("%.2f GiB", static_cast<double>(std::max<qint64>(*bytes, 0)) / systemfigures::bytesPerGigabyte);
}

QList<Bar> placeholderBars()
{
    QList<Bar> bars;
    for (int i = 0; i < diskBarCount; ++i) {
        // The first test that holds decides, so 15 counts as a multiple of five and not of three.
        // The heights begin 36, 15, 20, 28, 20, 36, all below the strip's 38. The first 18 bars
        // are nearly opaque and the last ten faint.
        const double height = i % 5 == 0 ? 36 : i % 3 == 0 ? 28 : i % 2 == 1 ? 15 : 20;
        bars.append({height, i < 18 ? 0.95 : 0.4});
    }
    return bars;
}

double batteryBandHeight(int percent)
{
    const double fraction = std::clamp(percent / 100.0, 0.0, 1.0);
    // A small charge stays visible: 3 percent would be 1.56 points and is raised to 3, while 50
    // percent gives 26. Zero gives no band, and anything above 100 is held at the full 52.
    return fraction > 0 ? std::max(fraction * batteryBandFullHeight, 3.0) : 0.0;
}

QList<Bar> diskBars(const QList<HistoryPoint>& history)
{
    if (history.isEmpty())
        return placeholderBars();
    QList<Bar> bars;
    // Starts at the newest 28 points: 30 points start at index 2. The size is signed, so with 10
    // points the difference is -18 and is raised to 0; a short history therefore gives fewer bars.
    for (qsizetype i = std::max<qsizetype>(0, history.size() - diskBarCount); i < history.size(); ++i) {
        const double value = history.at(i).value;
        // std::clamp passes NaN through, so a value that is not finite is turned into zero first.
        const double fraction = std::isfinite(value) ? std::clamp(value / 100.0, 0.0, 1.0) : 0.0;
        // Height and opacity rise together: 0 percent gives 4 points at 0.4, 50 percent gives 19
        // at 0.675, and 100 percent gives 38 at 0.95. The floor of 4 keeps an idle sample visible.
        bars.append({std::max(fraction * diskStripHeight, 4.0), 0.4 + 0.55 * fraction});
    }
    return bars;
}

Figures Figures::from(const Inputs& inputs)
{
    const TelemetrySnapshot& s = inputs.snapshot;
    Figures f;
    // Both parts are needed. A snapshot with its own timestamp but no samples counts as arrived,
    // which is what lets the battery text below say "No battery" instead of showing a dash.
    f.waiting = s.timestamp == TelemetrySnapshot::empty().timestamp && !s.disk && !s.memory && !s.battery;

    // Battery: the widget's own percentage (nearest, halves away from zero).
    if (const auto battery = BatteryWidgetFigures::from(s)) {
        f.hasBattery = true;
        f.batteryPercent = battery->percentage;
        f.batteryText = QString::number(battery->percentage) + QLatin1Char('%');
        // Both capacities have to be known and the full charge above zero. Otherwise the text
        // stays empty and paintBattery leaves the line out.
        if (battery->diagnostics && battery->diagnostics->fullChargeCapacity > 0 && battery->diagnostics->currentCapacity)
            f.capacityText = QStringLiteral("%1 / %2mAh")
                                 .arg(*battery->diagnostics->currentCapacity)
                                 .arg(battery->diagnostics->fullChargeCapacity);
    } else {
        f.batteryText = f.waiting ? noFigure : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No battery"));
    }

    // Memory: in use (wired, active and compressed) of the total.
    if (s.memory) {
        f.memoryFraction = systemfigures::loadFraction(MetricKind::memory, s);
        f.memoryPercentText = percentOf(f.memoryFraction, 1);
        f.memoryDetailText = QString::asprintf("%.2f / %.2f GiB", systemfigures::memoryUsedGigabytes(s),
                                               systemfigures::memoryTotalGigabytes(s));
    } else {
        // memoryFraction keeps its default of 0 here, so the card's ring is drawn with no share
        // filled.
        f.memoryPercentText = noFigure;
        f.memoryDetailText = noFigure;
    }

    // Disk: the share df shows; the ring truncates it, the card rounds it.
    if (s.disk) {
        const double fraction = std::clamp(systemfigures::loadFraction(MetricKind::disk, s), 0.0, 1.0);
        // The small addition makes up for binary rounding: 0.29 * 100.0 comes out just under 29
        // and would be cut to 28. Ring and card can differ by one: a share of 0.366 shows 36 on
        // the ring and "37%" on the card.
        f.diskRingPercent = static_cast<int>(std::floor(fraction * 100.0 + 1e-9));
        f.diskPercentText = percentOf(fraction, 0);
        f.diskDetailText = systemfigures::usedOfTotalText(systemfigures::diskUsedGigabytes(s),
                                                          systemfigures::diskTotalGigabytes(s));
    } else {
        // diskRingPercent stays without a value, which the wide card's ring shows as a dash.
        f.diskPercentText = noFigure;
        f.diskDetailText = noFigure;
    }
    // The qualifier is needed: inside this member function a plain diskBars would name the field
    // of Figures and not the free function.
    f.diskBars = showcase::diskBars(inputs.diskHistory);
    // Has to use the same test as diskBars(), which falls back to the pattern exactly when the
    // history is empty.
    f.diskBarsArePlaceholder = inputs.diskHistory.isEmpty();

    // Usage: per day from the daily totals; "—" where none are recorded.
    const auto usage = [&](qint64 NetworkUsageRollup::*field) -> std::optional<qint64> {
        // Without a roll-up all four texts become dashes, while a zero inside an existing roll-up
        // is still shown as a figure.
        if (!inputs.usage)
            return std::nullopt;
        return (*inputs.usage).*field;
    };
    f.todayText = gibibytesText(usage(&NetworkUsageRollup::today));
    f.yesterdayText = gibibytesText(usage(&NetworkUsageRollup::yesterday));
    f.last7DaysText = gibibytesText(usage(&NetworkUsageRollup::last7Days));
    f.last30DaysText = gibibytesText(usage(&NetworkUsageRollup::last30Days));
    return f;
}

} // namespace quorvel::showcase
